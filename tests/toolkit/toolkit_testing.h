// Helpers shared by the toolkit's and the window's tests: a log of the
// dialogs that were answered, showing a form for real, and reaching the Qt
// widget of a control.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "dialog_seam.h"
#include "forms.h"
#include "native.h"

namespace velmaro::testing {

// Answers every dialog while it lives and keeps what each one showed.
class DialogLog {
public:
    DialogLog() {
        toolkit::SetDialogAnswerer([this](const toolkit::DialogRecord& Record) { records_.push_back(Record); });
    }
    ~DialogLog() { toolkit::SetDialogAnswerer(nullptr); }
    DialogLog(const DialogLog&) = delete;
    DialogLog& operator=(const DialogLog&) = delete;

    const std::vector<toolkit::DialogRecord>& Records() const { return records_; }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& record : records_) texts.push_back(record.Text);
        return texts;
    }
    void Clear() { records_.clear(); }

private:
    std::vector<toolkit::DialogRecord> records_;
};

template <typename QtWidget = QWidget>
QtWidget* Native(const toolkit::TControl& Control) {
    return static_cast<QtWidget*>(toolkit::NativeWidget(Control));
}

// Shows the form and waits until it is the active window, as a person sees it.
inline void ShowActive(toolkit::TForm& Form) {
    Form.Show();
    QWidget* window = Native(Form);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

inline void Activate(toolkit::TForm& Form) {
    QWidget* window = Native(Form);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

}  // namespace velmaro::testing
