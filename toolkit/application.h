// The application object: it starts the windowing system, constructs the
// forms, runs the message loop, and catches whatever a handler throws.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "component.h"
#include "forms.h"

class QApplication;

namespace velmaro::toolkit {

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Starts the windowing system unless a host (a test) already did. Qt
    // sees the program's name alone, or the arguments given: the program's
    // name first, then Qt's own options (-platform offscreen, -style ...).
    void Initialize();
    void Initialize(const std::vector<std::string>& Arguments);

    // Whether the windowing system has somewhere to show windows: a platform
    // named by QT_QPA_PLATFORM or by -platform (or an X display by -display)
    // among Arguments, else an X or
    // Wayland display (DISPLAY, WAYLAND_DISPLAY). Without one Qt aborts the
    // program, so the program asks first and says so itself.
    static bool DisplayAvailable(const std::vector<std::string>& Arguments);

    // Names the program's desktop entry (its file name without ".desktop"),
    // by which the desktop finds the windows' icon and name. May be called
    // before Initialize.
    void SetDesktopEntry(const std::string& Name);

    // Constructs a form owned by the application and runs its OnCreate; the
    // reference holds the form while OnCreate runs. If construction fails the
    // reference is cleared and the error passes on. The first form becomes
    // the main form and gets its native window at once.
    template <typename T>
    void CreateForm(T*& Reference);

    // Shows the main form and runs the message loop until the main form
    // closes, then ends as Terminate does.
    void Run();
    // Ends the windowing system started by Initialize: the forms go, then
    // Qt, before the program's static objects do (a program that ran no
    // message loop calls it itself).
    void Terminate();

    TForm* MainForm() const { return mainForm_; }

    // Reports the exception being handled in an error dialog. Only valid
    // inside a catch block.
    void HandleException(TObject* Sender) noexcept;
    void ShowException(const std::string& Message) noexcept;

private:
    friend class TForm;
    void FormCreated(TForm* Form);
    void FormGone(TForm* Form);

    std::unique_ptr<QApplication> ownApplication_;
    TForm* mainForm_ = nullptr;
};

extern TApplication Application;

// Runs Action; whatever it throws is reported by the application object and
// goes no further. Every event reaches the window's handlers through here.
template <typename Action>
void Guarded(Action&& Run, TObject* Sender = nullptr) noexcept {
    try {
        std::forward<Action>(Run)();
    } catch (...) {
        Application.HandleException(Sender);
    }
}

inline void RunHandler(const TNotifyEvent& Handler, TObject* Sender) noexcept {
    if (Handler) Guarded([&] { Handler(Sender); }, Sender);
}

template <typename T>
void TApplication::CreateForm(T*& Reference) {
    T* form = new T(this);
    Reference = form;
    try {
        form->DoCreate();
    } catch (...) {
        Reference = nullptr;
        delete form;
        throw;
    }
    FormCreated(form);
}

}  // namespace velmaro::toolkit
