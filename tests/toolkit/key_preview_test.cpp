#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>

#include "key_codes.h"
#include "toolkit_fixture.h"

namespace velmaro::testing {
namespace {

using toolkit::TObject;
using toolkit::TShiftState;

// The form's OnKeyDown with KeyPreview: every key it sees, and a rule
// which keys it keeps from the focused control.
class KeyPreviewTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        form->SetKeyPreview(true);
        form->OnKeyDown = [this](TObject* Sender, uint16_t& Key, TShiftState Shift) {
            senders.push_back(Sender);
            keys.push_back({Key, Shift});
            if (Key == keep) Key = 0;
        };
        ShowActive(*form);
    }

    struct Seen {
        uint16_t key;
        TShiftState shift;
        bool operator==(const Seen&) const = default;
    };

    std::vector<TObject*> senders;
    std::vector<Seen> keys;
    uint16_t keep = 0xFFFF;  // the key the handler keeps from the control
};

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    uint16_t code;
    TShiftState shift;
};

class KeyCodes : public KeyPreviewTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyCodes, ReachTheFormOnceWhicheverControlHasTheFocus) {
    const KeyCase& c = GetParam();
    for (toolkit::TEdit* edit : {first, second}) {
        edit->SetFocus();
        QTest::keyClick(Native(*edit), c.key, c.modifiers);
    }
    EXPECT_THAT(keys, ::testing::ElementsAre(Seen{c.code, c.shift}, Seen{c.code, c.shift}));
    EXPECT_THAT(senders, ::testing::Each(form));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodes,
    ::testing::Values(KeyCase{"PageUp", Qt::Key_PageUp, Qt::NoModifier, toolkit::VK_PRIOR, 0},
                      KeyCase{"PageDown", Qt::Key_PageDown, Qt::NoModifier, toolkit::VK_NEXT, 0},
                      KeyCase{"CtrlPageUp", Qt::Key_PageUp, Qt::ControlModifier, toolkit::VK_PRIOR, toolkit::ssCtrl},
                      KeyCase{"CtrlShiftPageDown", Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier,
                              toolkit::VK_NEXT, toolkit::ssCtrl | toolkit::ssShift},
                      KeyCase{"AltHome", Qt::Key_Home, Qt::AltModifier, toolkit::VK_HOME, toolkit::ssAlt},
                      KeyCase{"Home", Qt::Key_Home, Qt::NoModifier, toolkit::VK_HOME, 0},
                      KeyCase{"Letter", Qt::Key_Q, Qt::NoModifier, 'Q', 0},
                      KeyCase{"Digit", Qt::Key_7, Qt::NoModifier, '7', 0},
                      KeyCase{"F5", Qt::Key_F5, Qt::NoModifier, toolkit::VK_F1 + 4, 0},
                      KeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, toolkit::VK_ESCAPE, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(KeyPreviewTest, AKeySetTo0NeverReachesTheControl) {
    first->SetFocus();
    keep = 'X';
    QTest::keyClicks(Native(*first), "axb");
    EXPECT_EQ(first->Text(), "ab");
    keep = toolkit::VK_HOME;
    QTest::keyClick(Native(*first), Qt::Key_Home);
    QTest::keyClick(Native(*first), Qt::Key_C);
    EXPECT_EQ(first->Text(), "abc") << "Home was kept from the edit: the cursor stayed at the end";
}

TEST_F(KeyPreviewTest, AKeyLeftAloneReachesTheControl) {
    first->SetFocus();
    QTest::keyClicks(Native(*first), "ab");
    QTest::keyClick(Native(*first), Qt::Key_Home);
    QTest::keyClick(Native(*first), Qt::Key_C);
    EXPECT_EQ(first->Text(), "cab");
}

TEST_F(KeyPreviewTest, KeysWithoutAVirtualCodeAreNotPreviewed) {
    first->SetFocus();
    QTest::sendKeyEvent(QTest::Press, Native(*first), Qt::Key_unknown, QStringLiteral("가"), Qt::NoModifier);
    QTest::keyClick(Native(*first), Qt::Key_Shift);
    QTest::keyClick(Native(*first), Qt::Key_VolumeUp);
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(first->Text(), "가");
}

TEST_F(KeyPreviewTest, WithoutKeyPreviewTheFormSeesNoKeys) {
    form->SetKeyPreview(false);
    first->SetFocus();
    QTest::keyClick(Native(*first), Qt::Key_PageDown);
    EXPECT_TRUE(keys.empty());
}

TEST_F(KeyPreviewTest, TheFormSeesTheKeysAlsoWhenNoControlHasTheFocus) {
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr) focused->clearFocus();
    QTest::keyClick(Native(*form), Qt::Key_PageDown);
    EXPECT_THAT(keys, ::testing::ElementsAre(Seen{toolkit::VK_NEXT, 0}));
}

TEST_F(KeyPreviewTest, AnErrorInTheHandlerIsReportedAndTheKeyGoesOn) {
    DialogLog dialogs;
    form->OnKeyDown = [](TObject*, uint16_t&, TShiftState) { throw std::runtime_error("key failed"); };
    first->SetFocus();
    QTest::keyClick(Native(*first), Qt::Key_A);
    EXPECT_THAT(dialogs.Texts(), ::testing::ElementsAre("key failed"));
    EXPECT_EQ(first->Text(), "a");
}

// Another form's keys are its own.
TEST_F(KeyPreviewTest, KeysOfAnotherWindowAreNotPreviewed) {
    auto* other = new toolkit::TForm(&toolkit::Application);
    auto* edit = new toolkit::TEdit(other);
    edit->SetParent(other);
    ShowActive(*other);
    edit->SetFocus();
    QTest::keyClick(Native(*edit), Qt::Key_PageDown);
    delete other;
    EXPECT_TRUE(keys.empty());
}

}  // namespace
}  // namespace velmaro::testing
