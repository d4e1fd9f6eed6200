#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <stdexcept>

#include "application.h"
#include "ext_ctrls.h"
#include "toolkit_fixture.h"

namespace velmaro::testing {
namespace {

using ::testing::ElementsAre;
using toolkit::TObject;

struct ThrowCase {
    const char* name;
    std::function<void()> raise;
    const char* message;
};

class HandlerErrorTest : public FormFixture, public ::testing::WithParamInterface<ThrowCase> {};

// The window's engine throws range and overflow errors from its handlers;
// the application object reports each and takes the next event.
TEST_P(HandlerErrorTest, AThrowingHandlerIsReportedAndTheNextEventRuns) {
    DialogLog dialogs;
    auto* panel = new toolkit::TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(100, 100, 50, 50);
    int clicks = 0;
    panel->OnClick = [&](TObject*) {
        if (++clicks == 1) GetParam().raise();
    };
    ShowActive(*form);
    QTest::mouseClick(Native(*panel), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(dialogs.Records().size(), 1u);
    EXPECT_EQ(dialogs.Records()[0].Kind, toolkit::mtError);
    EXPECT_EQ(dialogs.Records()[0].Text, GetParam().message);
    QTest::mouseClick(Native(*panel), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(dialogs.Records().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, HandlerErrorTest,
    ::testing::Values(ThrowCase{"Overflow", [] { throw std::overflow_error("calendar value out of range: day"); },
                                "calendar value out of range: day"},
                      ThrowCase{"Range", [] { throw std::range_error("narrowing"); }, "narrowing"},
                      ThrowCase{"Other", [] { throw 42; }, "Unknown error"}),
    [](const ::testing::TestParamInfo<ThrowCase>& info) { return info.param.name; });

TEST_F(FormFixture, AnErrorInANestedChangeHandlerEndsOnlyThatHandler) {
    DialogLog dialogs;
    first->OnChange = [](TObject*) { throw std::overflow_error("inner"); };
    first->SetText("13");
    EXPECT_EQ(first->Text(), "13") << "the text is set all the same";
    EXPECT_THAT(dialogs.Texts(), ElementsAre("inner"));
}

class CountedForm : public toolkit::TForm {
public:
    explicit CountedForm(toolkit::TComponent* Owner) : TForm(Owner) {
        OnCreate = [this](TObject*) { Create(); };
    }
    static inline std::function<void(CountedForm*)> OnCreateRuns;

private:
    void Create() {
        if (OnCreateRuns) OnCreateRuns(this);
    }
};

TEST(CreateFormTest, TheReferenceHoldsTheFormWhileItsCreateHandlerRuns) {
    CountedForm* reference = nullptr;
    CountedForm* seen = nullptr;
    CountedForm::OnCreateRuns = [&](CountedForm* form) { seen = reference == form ? form : nullptr; };
    toolkit::Application.CreateForm(reference);
    CountedForm::OnCreateRuns = nullptr;
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(seen, reference);
    EXPECT_EQ(toolkit::Application.MainForm(), reference) << "the first form is the main form";
    EXPECT_TRUE(reference->HandleAllocated()) << "the main form gets its native window at once";
    delete reference;
    EXPECT_EQ(toolkit::Application.MainForm(), nullptr);
}

TEST(CreateFormTest, AFailingConstructionClearsTheReferenceAndPassesTheErrorOn) {
    CountedForm* reference = nullptr;
    CountedForm::OnCreateRuns = [](CountedForm*) { throw std::overflow_error("construction"); };
    EXPECT_THROW(toolkit::Application.CreateForm(reference), std::overflow_error);
    CountedForm::OnCreateRuns = nullptr;
    EXPECT_EQ(reference, nullptr);
    EXPECT_EQ(toolkit::Application.MainForm(), nullptr);
}

TEST(RunTest, ShowsTheMainFormAndReturnsWhenItCloses) {
    CountedForm* reference = nullptr;
    toolkit::Application.CreateForm(reference);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        shown = Native(*reference)->isVisible();
        reference->Close();
    });
    toolkit::Application.Run();
    EXPECT_TRUE(shown);
    EXPECT_EQ(toolkit::Application.MainForm(), nullptr) << "the forms go when the loop ends";
}

// Labels owned by the form but placed on a panel, deleted and created anew
// as a drawing does, and the form deleted with them all.
TEST(OwnershipTest, OwnedControlsGoWithTheirOwnerWhateverTheirParent) {
    auto* form = new toolkit::TForm(&toolkit::Application);
    auto* panel = new toolkit::TPanel(form);
    panel->SetParent(form);
    const int before = form->ComponentCount();
    toolkit::TLabel* label = nullptr;
    for (int drawing = 0; drawing < 3; ++drawing) {
        delete label;
        label = new toolkit::TLabel(form);
        label->SetParent(panel);
    }
    EXPECT_EQ(form->ComponentCount(), before + 1);
    delete form;
}

// Wayland desktops match a window to its desktop entry by this name (the
// application id), for the window's icon and name in the task switcher.
TEST(DesktopEntryTest, TheNameReachesTheWindowingSystem) {
    toolkit::Application.SetDesktopEntry("org.example.velmaro");
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), "org.example.velmaro");
    toolkit::Application.SetDesktopEntry("");
    EXPECT_TRUE(QGuiApplication::desktopFileName().isEmpty());
}

// Where Qt would find no display the program says so itself: a display is
// there when QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY is set, or when Qt's
// -platform or -display option is given.
TEST(DisplayTest, ADisplayIsNamedByTheEnvironmentOrQtsOptions) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> Environment;
        std::vector<std::string> Arguments;
        bool Available;
    };
    const Case cases[] = {
        {{}, {"velmaro"}, false},
        {{{"DISPLAY", ""}}, {"velmaro"}, false},
        {{{"DISPLAY", ":0"}}, {"velmaro"}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, {"velmaro"}, true},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, {"velmaro"}, true},
        {{}, {"velmaro", "-platform", "offscreen"}, true},
        {{}, {"velmaro", "--platform", "offscreen"}, true},
        {{}, {"velmaro", "-display", ":1"}, true},
        {{}, {"velmaro", "offscreen"}, false},
    };
    const char* const names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : names)
        if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
    for (const Case& c : cases) {
        for (const char* name : names) ::unsetenv(name);
        for (const auto& [name, value] : c.Environment) ::setenv(name, value, 1);
        EXPECT_EQ(toolkit::TApplication::DisplayAvailable(c.Arguments), c.Available) << c.Arguments.back();
    }
    for (const char* name : names) ::unsetenv(name);
    for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
}

}  // namespace
}  // namespace velmaro::testing
