#include "ext_ctrls.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

#include "application.h"
#include "qt_convert.h"
#include "widget_link.h"

namespace velmaro::toolkit {

// A raised bevel one pixel wide: light on the top and left, dark on the
// bottom and right.
class PanelWidget : public Linked<QFrame> {
public:
    explicit PanelWidget(TPanel* Control) : Linked(Control) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
    }

protected:
    void paintEvent(QPaintEvent* Event) override {
        QFrame::paintEvent(Event);
        auto* panel = ControlAs<TPanel>();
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

private:
    bool pressed_ = false;
};

TPanel::TPanel(TComponent* Owner) : TWinControl(Owner, new PanelWidget(this)) {
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TPanel::SetCaption(const std::string& Caption) {
    if (Caption == caption_) return;
    caption_ = Caption;
    if (Widget() != nullptr) Widget()->update();
}

}  // namespace velmaro::toolkit
