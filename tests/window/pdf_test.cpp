// velmaro --pdf: the wall calendar written with no window, read back as a
// person's viewer reads it (pdfinfo, pdftotext, pdftoppm); a path that
// cannot be written ends with one message and leaves nothing behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "private_home.h"
#include "shell.h"

namespace velmaro::testing {
namespace {

using ::testing::HasSubstr;

class PdfTest : public ::testing::Test {
protected:
    void SetUp() override { dir = FreshTestDirectory("velmaro-pdf"); }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    Ran Velmaro(const std::string& Arguments) {
        return Shell("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen " + std::string(VELMARO_PROGRAM) + " " +
                   Arguments);
    }
    // The text a viewer copies out, without its white space (the viewers
    // guess the spaces between words from the gaps) and in the ideographs'
    // compatibility normal form: the Korean face names some Hanja by their
    // Kangxi radicals (辰 as U+2FA0), which that form maps back.
    std::string Text(const std::filesystem::path& Pdf, int Page = 0) {
        const std::string Pages = Page == 0 ? "" : " -f " + std::to_string(Page) + " -l " + std::to_string(Page);
        return Shell("pdftotext -enc UTF-8" + Pages + " '" + Pdf.string() +
                     "' - | PYTHONIOENCODING=utf-8 python3 -c \"import sys, unicodedata; "
                     "sys.stdout.write(''.join(unicodedata.normalize('NFKC', sys.stdin.read()).split()))\"")
            .Out;
    }
    std::filesystem::path dir;
};

TEST_F(PdfTest, AMonthIsOnePageWithItsDaysLunarDatesTermsAndHolidays) {
    const std::filesystem::path Pdf = dir / "2024-02.pdf";
    const Ran Written = Velmaro("--pdf '" + Pdf.string() + "' 2024 2 --precise");
    ASSERT_EQ(Written.Status, 0) << Written.Out;
    const Ran Info = Shell("pdfinfo '" + Pdf.string() + "'");
    EXPECT_THAT(Info.Out, HasSubstr("Pages:           1"));
    EXPECT_THAT(Info.Out, HasSubstr("(A4)"));
    const std::string Page = Text(Pdf);
    for (const char* Expected : {"2024년2월", "甲辰年용띠", "정밀계산", "설날", "설날전날", "설날다음날", "대체공휴일",
                                 "입춘17:27", "우수13:13", "12.22", "1.1", "乙未", "29"})
        EXPECT_THAT(Page, HasSubstr(Expected));
    // The page as an image: something drawn, not a blank sheet.
    const Ran Image = Shell("pdftoppm -r 30 -gray -f 1 -l 1 '" + Pdf.string() + "' | wc -c");
    EXPECT_EQ(Image.Status, 0);
    EXPECT_GT(std::stol(Image.Out), 10000);
}

struct PageCase {
    const char* name;
    const char* options;
    const char* pages;
    const char* size;
};

class PdfYearTest : public PdfTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PdfYearTest, HasItsPagesOnItsPaper) {
    const PageCase& c = GetParam();
    const std::filesystem::path Pdf = dir / "year.pdf";
    const Ran Written = Velmaro("--pdf '" + Pdf.string() + "' 2024 " + c.options);
    ASSERT_EQ(Written.Status, 0) << Written.Out;
    const Ran Info = Shell("pdfinfo '" + Pdf.string() + "'");
    EXPECT_THAT(Info.Out, HasSubstr(std::string("Pages:           ") + c.pages + "\n"));
    EXPECT_THAT(Info.Out, HasSubstr(c.size));
    const std::string All = Text(Pdf);
    EXPECT_THAT(All, HasSubstr("2024"));
    EXPECT_THAT(All, HasSubstr("12월"));
    EXPECT_THAT(All, HasSubstr("甲辰年"));
}

INSTANTIATE_TEST_SUITE_P(Papers, PdfYearTest,
                         ::testing::Values(PageCase{"A4Portrait", "", "13", "595 x 842 pts (A4)"},
                                           PageCase{"A3Landscape", "--paper A3 --landscape", "13", "1191 x 842 pts (A3)"},
                                           PageCase{"OnePageA4", "--one-page", "1", "595 x 842 pts (A4)"},
                                           PageCase{"OnePageA3Landscape", "--one-page --paper a3 --landscape", "1",
                                                    "1191 x 842 pts (A3)"}),
                         [](const auto& Info) { return std::string(Info.param.name); });

TEST_F(PdfTest, AYearsMonthPagesHoldTheirHolidays) {
    const std::filesystem::path Pdf = dir / "2025.pdf";
    ASSERT_EQ(Velmaro("--pdf '" + Pdf.string() + "' 2025 --precise").Status, 0);
    EXPECT_THAT(Text(Pdf, 1), HasSubstr("乙巳年뱀띠"));
    EXPECT_THAT(Text(Pdf, 1 + 1), HasSubstr("설날"));        // 29 January 2025
    EXPECT_THAT(Text(Pdf, 1 + 10), HasSubstr("추석"));       // 6 October 2025
    EXPECT_THAT(Text(Pdf, 1 + 10), HasSubstr("한글날"));
    EXPECT_THAT(Text(Pdf, 1 + 12), HasSubstr("기독탄신일"));
}

TEST_F(PdfTest, AnUnwritablePlaceEndsWithOneMessageAndLeavesWhatWasThere) {
    // A directory that does not exist.
    const Ran Missing = Velmaro("--pdf '" + (dir / "no" / "such.pdf").string() + "' 2024 2");
    EXPECT_EQ(Missing.Status, 1);
    EXPECT_THAT(Missing.Out, HasSubstr("velmaro: PDF 파일을 만들 수 없습니다: "));
    EXPECT_FALSE(std::filesystem::exists(dir / "no"));

    // A full disk: the file is never half-written, the old one stays whole.
    // A device is written as it is, never replaced by a file.
    if (std::filesystem::is_character_file("/dev/full")) {
        const Ran Full = Velmaro("--pdf /dev/full 2024 2");
        EXPECT_EQ(Full.Status, 1) << Full.Out;
        EXPECT_THAT(Full.Out, HasSubstr("velmaro: PDF 파일을 끝까지 쓸 수 없습니다: /dev/full ("));
        EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    }
    // A directory.
    const Ran Directory = Velmaro("--pdf '" + dir.string() + "' 2024 2");
    EXPECT_EQ(Directory.Status, 1);
    EXPECT_THAT(Directory.Out, HasSubstr("(디렉터리입니다)"));
    const std::filesystem::path Kept = dir / "kept.pdf";
    std::ofstream(Kept) << "the old file";
    std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const Ran Refused = Velmaro("--pdf '" + Kept.string() + "' 2024 2");
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    if (::geteuid() != 0) {  // root writes anywhere
        EXPECT_EQ(Refused.Status, 1);
        std::ifstream In(Kept);
        std::stringstream Old;
        Old << In.rdbuf();
        EXPECT_EQ(Old.str(), "the old file");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    }
}

struct RefusedCase {
    const char* name;
    const char* arguments;
    int status;
    const char* message;
};

class PdfRefusedTest : public PdfTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(PdfRefusedTest, SaysWhyAndWritesNothing) {
    const RefusedCase& c = GetParam();
    const Ran Result = Velmaro(std::string("--pdf '") + (dir / "x.pdf").string() + "' " + c.arguments);
    EXPECT_EQ(Result.Status, c.status);
    EXPECT_EQ(Result.Out, std::string(c.message) + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "x.pdf"));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, PdfRefusedTest,
    ::testing::Values(
        RefusedCase{"Month13", "2024 13", 2, "velmaro: month 13 is not 1 to 12"},
        RefusedCase{"NoYear", "", 2, "velmaro: option '--pdf' needs a file and a year: --pdf FILE YEAR [MONTH]"},
        RefusedCase{"NotAYear", "twenty", 2, "velmaro: 'twenty' is no year"},
        RefusedCase{"YearOutsidePrecise", "3000 --precise", 2,
                    "velmaro: year 3000 is outside the precise model's years -2999 to 2999"},
        RefusedCase{"NoSuchPaper", "2024 --paper B5", 2, "velmaro: paper 'B5' is neither A4 nor A3"},
        RefusedCase{"TwoFiles", "2024 --pdf y.pdf 2025", 2, "velmaro: option '--pdf' given twice"}),
    [](const auto& Info) { return std::string(Info.param.name); });

}  // namespace
}  // namespace velmaro::testing
