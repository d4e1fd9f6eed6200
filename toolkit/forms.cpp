#include "forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

#include "application.h"
#include "menus.h"
#include "qt_convert.h"
#include "widget_link.h"

namespace velmaro::toolkit {

namespace {

// The virtual key code of a Qt key, 0 for a key that has none here.
uint16_t VirtualKey(int Key) {
    if ((Key >= Qt::Key_A && Key <= Qt::Key_Z) || (Key >= Qt::Key_0 && Key <= Qt::Key_9))
        return static_cast<uint16_t>(Key);
    if (Key >= Qt::Key_F1 && Key <= Qt::Key_F12) return static_cast<uint16_t>(VK_F1 + (Key - Qt::Key_F1));
    switch (Key) {
        case Qt::Key_Backspace: return VK_BACK;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_PageUp: return VK_PRIOR;
        case Qt::Key_PageDown: return VK_NEXT;
        case Qt::Key_End: return VK_END;
        case Qt::Key_Home: return VK_HOME;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Down: return VK_DOWN;
        case Qt::Key_Insert: return VK_INSERT;
        case Qt::Key_Delete: return VK_DELETE;
        default: return 0;
    }
}

TShiftState ShiftOf(Qt::KeyboardModifiers Modifiers) {
    TShiftState shift = 0;
    if (Modifiers & Qt::ShiftModifier) shift |= ssShift;
    if (Modifiers & Qt::AltModifier) shift |= ssAlt;
    if (Modifiers & Qt::ControlModifier) shift |= ssCtrl;
    return shift;
}

}  // namespace

// Sees the key presses of the whole application and hands those meant for
// its form to the form's OnKeyDown first. Qt offers a key that a widget
// ignores to each parent in turn; the form looks only at the first offer,
// to the focused widget (or to the form itself when nothing has the focus).
class KeyPreviewFilter : public QObject {
public:
    explicit KeyPreviewFilter(TForm* Form) : form_(Form) {}

protected:
    bool eventFilter(QObject* Receiver, QEvent* Event) override {
        if (Event->type() != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(Receiver);
        QWidget* window = form_->Widget();
        if (widget == nullptr || window == nullptr || widget->window() != window) return false;
        QWidget* focus = QApplication::focusWidget();
        const QWidget* first = focus != nullptr && focus->window() == window ? focus : window;
        if (widget != first || !form_->keyPreview_ || !form_->OnKeyDown) return false;
        auto* press = static_cast<QKeyEvent*>(Event);
        uint16_t key = VirtualKey(press->key());
        if (key == 0) return false;
        const TKeyEvent handler = form_->OnKeyDown;
        Guarded([&] { handler(form_, key, ShiftOf(press->modifiers())); }, form_);
        return key == 0;
    }

private:
    TForm* form_;
};

struct FormPrivate {
    QPointer<QWidget> active;  // the widget of ActiveControl
    std::unique_ptr<KeyPreviewFilter> keyFilter;
    QPointer<QShortcut> escape;  // closes the form, while it closes with Escape
};

class FormWidget : public Linked<QWidget> {
public:
    using Linked::Linked;

protected:
    void resizeEvent(QResizeEvent* Event) override {
        QWidget::resizeEvent(Event);
        if (auto* form = ControlAs<TForm>()) RunHandler(form->OnResize, form);
    }

    // Only a right click on no visible control opens the form's menu; one on
    // a control, or passed on by one, is not the form's.
    void contextMenuEvent(QContextMenuEvent* Event) override {
        auto* form = ControlAs<TForm>();
        if (form == nullptr || form->popupMenu_ == nullptr || childAt(Event->pos()) != nullptr) {
            Event->ignore();
            return;
        }
        Event->accept();
        TPopupMenu* menu = form->popupMenu_;
        Guarded([&] { menu->Popup(Event->globalPos().x(), Event->globalPos().y()); }, form);
    }

    void closeEvent(QCloseEvent* Event) override {
        Event->accept();
        auto* form = ControlAs<TForm>();
        if (form != nullptr) RunHandler(form->OnClose, form);
        if (form != nullptr && form == Application.MainForm()) QCoreApplication::quit();
    }
};

TForm::TForm(TComponent* Owner) : TWinControl(Owner, new FormWidget(this)), d_(std::make_unique<FormPrivate>()) {
    SetVisible(false);
    auto* widget = static_cast<FormWidget*>(Widget());
    QObject::connect(qApp, &QApplication::focusChanged, widget, [widget](QWidget*, QWidget* Now) {
        if (auto* form = widget->ControlAs<TForm>()) Guarded([&] { form->FocusMoved(Now); }, form);
    });
}

TForm::~TForm() {
    if (d_->keyFilter != nullptr) qApp->removeEventFilter(d_->keyFilter.get());
    Application.FormGone(this);
}

void TForm::SetKeyPreview(bool KeyPreview) {
    keyPreview_ = KeyPreview;
    if (KeyPreview && d_->keyFilter == nullptr && qApp != nullptr) {
        d_->keyFilter = std::make_unique<KeyPreviewFilter>(this);
        qApp->installEventFilter(d_->keyFilter.get());
    }
}

void TForm::SetClosesWithEscape(bool Closes) {
    if (!Closes) {
        delete d_->escape;
        return;
    }
    if (d_->escape != nullptr) return;
    QWidget* widget = Widget();
    d_->escape = new QShortcut(QKeySequence(Qt::Key_Escape), widget, widget, &QWidget::close, Qt::WindowShortcut);
}

std::string TForm::Caption() const { return FromQString(Widget()->windowTitle()); }
void TForm::SetCaption(const std::string& Caption) { Widget()->setWindowTitle(ToQString(Caption)); }

void TForm::SetBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    Widget()->move(Left, Top);
    Widget()->resize(std::max(Width - FrameWidth, 0), std::max(Height - FrameHeight, 0));
}

int32_t TForm::Left() const { return Widget()->x(); }
int32_t TForm::Top() const { return Widget()->y(); }
int32_t TForm::Width() const { return ClientWidth() + FrameWidth; }
int32_t TForm::Height() const { return ClientHeight() + FrameHeight; }
int32_t TForm::ClientWidth() const { return Widget()->width(); }
int32_t TForm::ClientHeight() const { return Widget()->height(); }
void TForm::SetClientWidth(int32_t Width) { Widget()->resize(std::max(Width, 0), Widget()->height()); }
void TForm::SetClientHeight(int32_t Height) { Widget()->resize(Widget()->width(), std::max(Height, 0)); }

TWinControl* TForm::ActiveControl() const { return dynamic_cast<TWinControl*>(ControlOf(d_->active)); }

void TForm::Show() {
    HandleNeeded();
    SetVisible(true);
}

void TForm::Close() { Widget()->close(); }

bool PlaceOnSomeScreen(int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    if (Width <= 0 || Height <= 0) return false;
    const QRect Caption(Left, Top, Width, std::min(Height, TForm::FrameHeight));
    const int Needed = std::min(Width, MinimumReachable);
    for (const QScreen* Screen : QGuiApplication::screens()) {
        const QRect Reachable = Caption.intersected(Screen->availableGeometry());
        if (Reachable.width() >= Needed && Reachable.height() > 0) return true;
    }
    return false;
}

void TForm::DoCreate() {
    if (OnCreate) OnCreate(this);
}

// The form's active control changes only when the focus goes to another
// control of this form. A focus that leaves for a dialog or another window,
// or is lost with the window's activation, keeps the active control, so
// coming back to it is no exit; a click on another control after coming back
// is one.
void TForm::FocusMoved(QWidget* Now) {
    if (Now == nullptr || Now->window() != Widget()) return;
    TWinControl* control = nullptr;
    for (QWidget* widget = Now; widget != nullptr && widget != Widget(); widget = widget->parentWidget()) {
        control = dynamic_cast<TWinControl*>(ControlOf(widget));
        if (control != nullptr) break;
    }
    if (control == nullptr || control->Widget() == d_->active) return;
    QPointer<QWidget> previous = d_->active;
    d_->active = control->Widget();
    if (auto* left = dynamic_cast<TWinControl*>(ControlOf(previous))) left->DoExit();
    if (control->Widget() == d_->active) control->DoEnter();
}

}  // namespace velmaro::toolkit
