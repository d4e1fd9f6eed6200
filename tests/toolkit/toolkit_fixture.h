// A shown form with two edits, the ground most toolkit tests stand on.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "application.h"
#include "forms.h"
#include "std_ctrls.h"
#include "toolkit_testing.h"

namespace velmaro::testing {

class FormFixture : public ::testing::Test {
protected:
    void SetUp() override {
        form = new toolkit::TForm(&toolkit::Application);
        form->SetBounds(100, 100, 400, 300);
        first = MakeEdit(10, 10);
        second = MakeEdit(10, 50);
    }

    void TearDown() override { delete form; }

    toolkit::TEdit* MakeEdit(int32_t Left, int32_t Top) {
        auto* edit = new toolkit::TEdit(form);
        edit->SetParent(form);
        edit->SetBounds(Left, Top, 60, 24);
        return edit;
    }

    // Records each event of an edit together with the edit's text at that moment.
    void Record(toolkit::TEdit* Edit, const std::string& Name) {
        auto log = [this, Edit, Name](const std::string& Event) { events.push_back(Name + " " + Event + " " + Edit->Text()); };
        Edit->OnChange = [log](toolkit::TObject*) { log("change"); };
        Edit->OnExit = [log](toolkit::TObject*) { log("exit"); };
    }

    toolkit::TForm* form = nullptr;
    toolkit::TEdit* first = nullptr;
    toolkit::TEdit* second = nullptr;
    std::vector<std::string> events;
};

}  // namespace velmaro::testing
