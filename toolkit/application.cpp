#include "application.h"

#include <QApplication>

#include "dialogs.h"

namespace velmaro::toolkit {

TApplication Application;

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
    // Forms left at exit go while the windowing system is still there.
    if (QCoreApplication::instance() != nullptr) DestroyComponents();
    ownApplication_.reset();
}

void TApplication::Initialize() {
    if (QCoreApplication::instance() != nullptr) return;
    // The program takes no command line: Qt sees the program's name alone.
    static int argc = 1;
    static char name[] = "velmaro";
    static char* argv[] = {name, nullptr};
    ownApplication_ = std::make_unique<QApplication>(argc, argv);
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
