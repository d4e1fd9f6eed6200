#include <gtest/gtest.h>

#include "dialogs.h"
#include "toolkit_fixture.h"

namespace velmaro::testing {
namespace {

struct KindCase {
    toolkit::TMsgDlgType kind;
    const char* title;
};

class DialogKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(DialogKindTest, OneOkButtonModalCentredWithTheKindsTitleAndIcon) {
    DialogLog dialogs;
    EXPECT_EQ(toolkit::MessageDlg("text", GetParam().kind, toolkit::mbOK, 0), toolkit::mrOk);
    ASSERT_EQ(dialogs.Records().size(), 1u);
    const toolkit::DialogRecord& shown = dialogs.Records()[0];
    EXPECT_EQ(shown.Kind, GetParam().kind);
    EXPECT_EQ(shown.IconKind, GetParam().kind);
    EXPECT_EQ(shown.Title, GetParam().title);
    EXPECT_EQ(shown.ButtonCount, 1);
    EXPECT_EQ(shown.ButtonText, "확인");
    EXPECT_TRUE(shown.ApplicationModal);
    EXPECT_TRUE(shown.Centred);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DialogKindTest,
                         ::testing::Values(KindCase{toolkit::mtWarning, "경고"},
                                           KindCase{toolkit::mtInformation, "정보"},
                                           KindCase{toolkit::mtError, "오류"}));

TEST(DialogTextTest, ABareCarriageReturnIsALineBreakOnScreen) {
    DialogLog dialogs;
    const std::string text = "Velmaro V0.93\r\r양력 2000년 1월 1일\r음력";
    toolkit::MessageDlg(text, toolkit::mtInformation, toolkit::mbOK, 0);
    ASSERT_EQ(dialogs.Records().size(), 1u);
    EXPECT_EQ(dialogs.Records()[0].Text, text) << "the composed text keeps its carriage returns";
    EXPECT_EQ(dialogs.Records()[0].ShownText, "Velmaro V0.93\n\n양력 2000년 1월 1일\n음력");
}

// A long line is as wide as the dialog, not wrapped (a day's details with
// an eclipse); a short text keeps a dialog of the usual size.
TEST(DialogTextTest, LongLinesAreNotWrapped) {
    DialogLog dialogs;
    const std::string longLine = "일식 : 2035년 9월 2일 10시 9분 (개기일식, 식분 1.032, 달과 교점의 거리 -0.43°) 교점 29.8";
    for (const std::string& text : {std::string("짧은 글"), "양력 2035년 9월 2일\r" + longLine + "\r음력", longLine}) {
        toolkit::MessageDlg(text, toolkit::mtInformation, toolkit::mbOK, 0);
        EXPECT_TRUE(dialogs.Records().back().LinesUnbroken) << text;
    }
}

TEST(DialogTextTest, MarkupIsShownAsItIs) {
    DialogLog dialogs;
    toolkit::MessageDlg("<b>1</b> & 2", toolkit::mtWarning, toolkit::mbOK, 0);
    EXPECT_EQ(dialogs.Records().at(0).ShownText, "<b>1</b> & 2");
}

}  // namespace
}  // namespace velmaro::testing
