#include "application.h"

#include <cstdlib>

#include <QApplication>
#include <QGuiApplication>
#include <QString>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogs.h"

namespace velmaro::toolkit {

TApplication Application;

namespace {

// The program's name for a message written while it ends.
char ProgramName[64] = "velmaro";
std::atomic<bool> InMessageLoop{false};

// The windowing system may end the program from inside the message loop:
// Qt's X11 connection calls exit(1) when the display goes away. exit() would
// then destroy the forms from the application object's static destructor,
// after Qt's own static objects have gone, and crash. The process ends
// here instead, at once, with a message and status 1; nothing is left
// unsaved, since every setting is written when it is chosen.
void EndedInsideTheLoop() {
    if (!InMessageLoop) return;
    char message[160];
    const int length = std::snprintf(message, sizeof message,
                                     "%s: the connection to the display was lost\n", ProgramName);
    if (length > 0) {
        const ssize_t ignored = ::write(STDERR_FILENO, message, std::strlen(message));
        (void)ignored;
    }
    std::_Exit(1);
}

}  // namespace

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
    // Forms left at exit go while the windowing system is still there.
    if (QCoreApplication::instance() != nullptr) DestroyComponents();
    ownApplication_.reset();
}

void TApplication::Initialize() { Initialize({"velmaro"}); }

void TApplication::Initialize(const std::vector<std::string>& Arguments) {
    if (QCoreApplication::instance() != nullptr) return;
    // Qt keeps argc and argv for the application's whole life.
    static std::vector<std::string> texts;
    static std::vector<char*> argv;
    static int argc = 0;
    texts = Arguments.empty() ? std::vector<std::string>{"velmaro"} : Arguments;
    argv.clear();
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    argc = static_cast<int>(texts.size());
    const std::string& program = texts.front();
    const size_t slash = program.find_last_of('/');
    const std::string name = program.substr(slash == std::string::npos ? 0 : slash + 1);
    if (!name.empty()) std::snprintf(ProgramName, sizeof ProgramName, "%s", name.c_str());
    ownApplication_ = std::make_unique<QApplication>(argc, argv.data());
}

bool TApplication::DisplayAvailable(const std::vector<std::string>& Arguments) {
    const auto set = [](const char* Name) {
        const char* value = std::getenv(Name);
        return value != nullptr && *value != '\0';
    };
    if (set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return true;
    for (const std::string& argument : Arguments)
        for (const char* option : {"-platform", "--platform", "-display", "--display"})
            if (argument == option) return true;
    return false;
}

void TApplication::SetDesktopEntry(const std::string& Name) {
    QGuiApplication::setDesktopFileName(QString::fromStdString(Name));
}

void TApplication::Run() {
    if (mainForm_ != nullptr) {
        mainForm_->Show();
        static const bool Registered = std::atexit(&EndedInsideTheLoop) == 0;
        (void)Registered;
        InMessageLoop = true;
        QApplication::exec();
        InMessageLoop = false;
    }
    Terminate();
}

void TApplication::Terminate() {
    DestroyComponents();
    ownApplication_.reset();
}

void TApplication::HandleException(TObject* /*Sender*/) noexcept {
    std::string message = "Unknown error";
    try {
        throw;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }
    ShowException(message);
}

void TApplication::ShowException(const std::string& Message) noexcept {
    try {
        MessageDlg(Message, mtError, mbOK, 0);
    } catch (...) {
    }
}

void TApplication::FormCreated(TForm* Form) {
    if (mainForm_ != nullptr) return;
    mainForm_ = Form;
    Form->HandleNeeded();
}

void TApplication::FormGone(TForm* Form) {
    if (mainForm_ == Form) mainForm_ = nullptr;
}

}  // namespace velmaro::toolkit
