#include "application.h"

#include <cstdlib>

#include <QApplication>
#include <QGuiApplication>
#include <QString>

#include "dialogs.h"

namespace velmaro::toolkit {

TApplication Application;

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
        QApplication::exec();
    }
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
