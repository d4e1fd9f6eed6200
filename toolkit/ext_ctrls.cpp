#include "ext_ctrls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QTimer>

#include "application.h"
#include "menus.h"
#include "qt_convert.h"
#include "timer_seam.h"
#include "widget_link.h"

namespace velmaro::toolkit {

// A raised bevel one pixel wide: light on the top and left, dark on the
// bottom and right; or, highlighted, a wider frame of one colour.
class PanelWidget : public Linked<QFrame> {
public:
    explicit PanelWidget(TPanel* Control) : Linked(Control) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
    }

protected:
    void paintEvent(QPaintEvent* Event) override {
        auto* panel = ControlAs<TPanel>();
        if (panel != nullptr && panel->highlight_) {
            QPainter painter(this);
            const QColor colour = ToQColor(clPanelHighlight);
            for (int i = 0; i < PanelHighlightWidth; ++i) {
                painter.fillRect(QRect(i, i, width() - 2 * i, 1), colour);
                painter.fillRect(QRect(i, height() - 1 - i, width() - 2 * i, 1), colour);
                painter.fillRect(QRect(i, i, 1, height() - 2 * i), colour);
                painter.fillRect(QRect(width() - 1 - i, i, 1, height() - 2 * i), colour);
            }
        } else {
            QFrame::paintEvent(Event);
        }
        if (panel != nullptr && panel->focusFrame_) {
            QPainter painter(this);
            painter.setPen(QPen(ToQColor(clPanelFocus), 1, Qt::DotLine));
            const int inset = PanelFocusInset;
            painter.drawRect(QRect(inset, inset, width() - 2 * inset - 1, height() - 2 * inset - 1));
        }
        if (panel == nullptr || panel->caption_.empty()) return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(contentsRect(), Qt::AlignCenter, ToQString(panel->caption_));
    }

    void mousePressEvent(QMouseEvent* Event) override {
        pressed_ = Event->button() == Qt::LeftButton;
        Event->accept();
    }

    void mouseReleaseEvent(QMouseEvent* Event) override {
        Event->accept();
        const bool click = pressed_ && Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint());
        pressed_ = false;
        if (!click) return;
        if (auto* panel = ControlAs<TPanel>()) RunHandler(panel->OnClick, panel);
    }

    void contextMenuEvent(QContextMenuEvent* Event) override {
        auto* panel = ControlAs<TPanel>();
        if (panel == nullptr || panel->popupMenu_ == nullptr) {
            Event->ignore();
            return;
        }
        Event->accept();
        TPopupMenu* menu = panel->popupMenu_;
        const QPoint at = Event->globalPos();
        Guarded([&] { menu->PopupFor(panel, at.x(), at.y()); }, panel);
    }

private:
    bool pressed_ = false;
};

// What a screen reader finds of a panel: a cell with the name and the
// description its owner gave it, else its caption as its name; a
// highlighted one (today's cell) is the current one of its sheet.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(PanelWidget* Widget) : QAccessibleWidget(Widget, QAccessible::Cell) {}

    QString text(QAccessible::Text Kind) const override {
        QString Text = QAccessibleWidget::text(Kind);
        if (Kind != QAccessible::Name || !Text.isEmpty()) return Text;
        const auto* panel = dynamic_cast<const TPanel*>(ControlOf(widget()));
        return panel != nullptr ? ToQString(panel->Caption()) : Text;
    }

    QAccessible::State state() const override {
        QAccessible::State State = QAccessibleWidget::state();
        const auto* panel = dynamic_cast<const TPanel*>(ControlOf(widget()));
        if (panel != nullptr && panel->Highlight()) State.selected = true;
        return State;
    }
};

QAccessibleInterface* PanelAccessibleOf(const QString& /*ClassName*/, QObject* Object) {
    auto* widget = dynamic_cast<PanelWidget*>(Object);
    return widget != nullptr ? new PanelAccessible(widget) : nullptr;
}

TPanel::TPanel(TComponent* Owner) : TWinControl(Owner, new PanelWidget(this)) {
    static const bool FactoryInstalled = (QAccessible::installFactory(PanelAccessibleOf), true);
    (void)FactoryInstalled;
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TPanel::SetCaption(const std::string& Caption) {
    if (Caption == caption_) return;
    caption_ = Caption;
    if (Widget() != nullptr) Widget()->update();
}

void TPanel::SetHighlight(bool Highlight) {
    if (Highlight == highlight_) return;
    highlight_ = Highlight;
    if (Widget() == nullptr) return;
    Widget()->update();
    QAccessible::State Changed;
    Changed.selected = true;
    QAccessibleStateChangeEvent Event(Widget(), Changed);
    QAccessible::updateAccessibility(&Event);
}

void TPanel::SetFocusFrame(bool Shown) {
    if (Shown == focusFrame_) return;
    focusFrame_ = Shown;
    if (Widget() != nullptr) Widget()->update();
}

void TPanel::SetTabStop(bool TabStop) {
    if (Widget() != nullptr) Widget()->setFocusPolicy(TabStop ? Qt::TabFocus : Qt::NoFocus);
}

void TPanel::DoEnter() { RunHandler(OnEnter, this); }

struct TimerPrivate {
    QTimer timer;
};

TTimer::TTimer(TComponent* Owner) : TComponent(Owner), d_(std::make_unique<TimerPrivate>()) {
    d_->timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&d_->timer, &QTimer::timeout, &d_->timer, [this] { Fire(); });
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(uint32_t Interval) {
    interval_ = Interval;
    Restart();
}

void TTimer::SetEnabled(bool Enabled) {
    enabled_ = Enabled;
    Restart();
}

bool TTimer::Running() const { return enabled_ && interval_ > 0 && OnTimer; }

void TTimer::Restart() {
    d_->timer.stop();
    // QTimer counts in an int of milliseconds: about 24 days at most.
    if (enabled_ && interval_ > 0) d_->timer.start(static_cast<int>(std::min<uint32_t>(interval_, INT32_MAX)));
}

void TTimer::Fire() {
    if (Running()) RunHandler(OnTimer, this);
}

void FireTimerForTesting(TTimer& Timer) {
    if (!Timer.Running()) return;
    Timer.Restart();
    Timer.Fire();
}

}  // namespace velmaro::toolkit
