// Eclipse marks and the printed node value, fed with exact extended values.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cmath>
#include <string>

#include "calendar_unit.h"
#include "node_values.h"

namespace velmaro {
namespace {

// The extended value next to Value in the direction of zero: just inside a
// limit.
Extended JustBelow(Extended Value) {
    return std::nextafter(Value, Value < 0 ? 1.0L : -1.0L);
}

struct MarkCase {
    Extended Node;
    const char* SolarMark;  // month sheet, new moon
    const char* LunarMark;  // month sheet, full moon
};

class EclipseMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(EclipseMarks, FollowTheStrictLimits) {
    const MarkCase& Case = GetParam();
    EXPECT_EQ(SolarEclipseMark(Case.Node), Case.SolarMark);
    EXPECT_EQ(LunarEclipseMark(Case.Node), Case.LunarMark);
}

TEST_P(EclipseMarks, DetailsWordsHaveABlankOnBothSides) {
    const MarkCase& Case = GetParam();
    const std::string Solar = Case.SolarMark;
    const std::string Lunar = Case.LunarMark;
    EXPECT_EQ(SolarEclipseWord(Case.Node), Solar.empty() ? Solar : Solar + " ");
    EXPECT_EQ(LunarEclipseWord(Case.Node), Lunar.empty() ? Lunar : Lunar + " ");
}

INSTANTIATE_TEST_SUITE_P(
    Limits, EclipseMarks,
    ::testing::Values(MarkCase{0.0L, " 일식", " 월식"}, MarkCase{-3.574L, " 일식", " 월식"},
                      MarkCase{JustBelow(9.5L), " 일식", " 월식"},
                      MarkCase{9.5L, " 일식", " 월식가능"},
                      MarkCase{-9.5L, " 일식", " 월식가능"},
                      MarkCase{JustBelow(12.2L), " 일식", " 월식가능"},
                      MarkCase{12.2L, " 일식", ""}, MarkCase{-12.2L, " 일식", ""},
                      MarkCase{JustBelow(15.3L), " 일식", ""},
                      MarkCase{15.3L, " 일식가능", ""}, MarkCase{-15.3L, " 일식가능", ""},
                      MarkCase{JustBelow(18.5L), " 일식가능", ""},
                      MarkCase{JustBelow(-18.5L), " 일식가능", ""},
                      MarkCase{18.5L, "", ""}, MarkCase{-18.5L, "", ""},
                      MarkCase{66.805L, "", ""}, MarkCase{-90.0L, "", ""}));

// The limits 15.3 and 12.2 are the extended values nearest the decimals, not
// the doubles: the double 15.3 lies above the extended limit (no eclipse, while
// the extended 15.3 would be one under a double limit), the double 12.2 lies
// below it (still a possible lunar eclipse).
TEST(EclipseMarks, LimitsAreTheExtendedDecimals) {
    ASSERT_GT(static_cast<Extended>(15.3), 15.3L);
    EXPECT_EQ(SolarEclipseMark(static_cast<Extended>(15.3)), " 일식가능");
    ASSERT_LT(static_cast<Extended>(12.2), 12.2L);
    EXPECT_EQ(LunarEclipseMark(static_cast<Extended>(12.2)), " 월식가능");
}

struct NodeTextCase {
    Extended Node;
    const char* Text;
};

class NodeValueText : public ::testing::TestWithParam<NodeTextCase> {};

TEST_P(NodeValueText, IsPrintedAsSevenWideWithTwoDecimals) {
    EXPECT_EQ(FormatNodeValue(GetParam().Node), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NodeValueText,
    ::testing::Values(NodeTextCase{-3.2L, "  -3.20"}, NodeTextCase{12.5L, "  12.50"},
                      NodeTextCase{3.764L, "   3.76"}, NodeTextCase{0.0L, "   0.00"},
                      NodeTextCase{-0.001L, "  -0.00"}, NodeTextCase{66.805L, "  66.81"},
                      NodeTextCase{-89.999L, " -90.00"}, NodeTextCase{90.0L, "  90.00"},
                      NodeTextCase{0.125L, "   0.12"},  // an exact tie rounds to even
                      NodeTextCase{0.375L, "   0.38"}, NodeTextCase{-1234.567L, "-1234.57"}));

// A window library may set the process locale from the environment; the value
// keeps its decimal point. The build makes de_DE.UTF-8 for the test in
// VELMARO_TEST_LOCALES; a locale of the system serves where it could not.
TEST(NodeValueText, IgnoresADecimalCommaLocale) {
    const char* Comma = nullptr;
    ::setenv("LOCPATH", VELMARO_TEST_LOCALES, 1);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) Comma = "de_DE.UTF-8 of the build";
    ::unsetenv("LOCPATH");
    for (const char* Name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        if (Comma == nullptr && std::setlocale(LC_NUMERIC, Name) != nullptr) Comma = Name;
    }
    if (Comma == nullptr) GTEST_SKIP() << "no locale with a decimal comma: Debian's locales package is needed";
    const std::string Point = std::localeconv()->decimal_point;
    const std::string Text = FormatNodeValue(-3.2L);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(Point, ",") << Comma;
    EXPECT_EQ(Text, "  -3.20") << Comma;
}

}  // namespace
}  // namespace velmaro
