#include "forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>

#include "application.h"
#include "qt_convert.h"
#include "widget_link.h"

namespace velmaro::toolkit {

struct FormPrivate {
    QPointer<QWidget> active;  // the widget of ActiveControl
};

class FormWidget : public Linked<QWidget> {
public:
    using Linked::Linked;

protected:
    void resizeEvent(QResizeEvent* Event) override {
        QWidget::resizeEvent(Event);
        if (auto* form = ControlAs<TForm>()) RunHandler(form->OnResize, form);
    }

    void closeEvent(QCloseEvent* Event) override {
        Event->accept();
        if (auto* form = ControlAs<TForm>(); form != nullptr && form == Application.MainForm())
            QCoreApplication::quit();
    }
};

TForm::TForm(TComponent* Owner) : TWinControl(Owner, new FormWidget(this)), d_(std::make_unique<FormPrivate>()) {
    SetVisible(false);
    auto* widget = static_cast<FormWidget*>(Widget());
    QObject::connect(qApp, &QApplication::focusChanged, widget, [widget](QWidget*, QWidget* Now) {
        if (auto* form = widget->ControlAs<TForm>()) Guarded([&] { form->FocusMoved(Now); }, form);
    });
}

TForm::~TForm() { Application.FormGone(this); }

std::string TForm::Caption() const { return FromQString(Widget()->windowTitle()); }
void TForm::SetCaption(const std::string& Caption) { Widget()->setWindowTitle(ToQString(Caption)); }

void TForm::SetBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    Widget()->move(Left, Top);
    Widget()->resize(std::max(Width - FrameWidth, 0), std::max(Height - FrameHeight, 0));
}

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
}

}  // namespace velmaro::toolkit
