// The day key a cell keeps: written for a date, read back to the same date,
// and nothing that is not a key is read as a date.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "calendar_unit.h"
#include "month_sheet.h"

namespace velmaro {
namespace {

struct KeyCase {
    int32_t Year;
    int16_t Month;
    int16_t Day;
    const char* Key;
};

class DayKeyExamples : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DayKeyExamples, WritesAndReadsTheKey) {
    const KeyCase& Case = GetParam();
    EXPECT_EQ(DayKey(Case.Year, Case.Month, Case.Day), Case.Key);
    EXPECT_EQ(ReadDayKey(Case.Key), (dates::CivilDate{Case.Year, Case.Month, Case.Day}));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DayKeyExamples,
    ::testing::Values(KeyCase{2024, 3, 5, "+2024y0305"}, KeyCase{-44, 3, 15, "-0044y0315"},
                      KeyCase{12345, 1, 1, "+12345y0101"},
                      KeyCase{2024, 3, 0, "+2024y0300"},  // a blank cell of March 2024
                      KeyCase{0, 1, 1, "+0000y0101"}, KeyCase{-1, 12, 31, "-0001y1231"},
                      KeyCase{999, 10, 9, "+0999y1009"}, KeyCase{-1000, 6, 30, "-1000y0630"},
                      KeyCase{2024, 2, 29, "+2024y0229"}, KeyCase{-4, 2, 29, "-0004y0229"},
                      KeyCase{-327290, 1, 1, "-327290y0101"},
                      KeyCase{327400, 12, 31, "+327400y1231"},
                      KeyCase{std::numeric_limits<int32_t>::max(), 7, 4, "+2147483647y0704"},
                      KeyCase{std::numeric_limits<int32_t>::min(), 7, 4, "-2147483648y0704"}));

// Every accepted year, with a month and day that move with the year, its
// last day of February and a blank cell.
TEST(DayKeyRoundTrip, EveryAcceptedYear) {
    int Failures = 0;
    for (int32_t Year = FirstAcceptedYear; Year <= LastAcceptedYear && Failures < 10; ++Year) {
        const int32_t Turn = Year < 0 ? -Year : Year;
        const auto Month = static_cast<int16_t>(1 + Turn % 12);
        const auto Day = static_cast<int16_t>(1 + Turn % 28);
        const auto LastOfFebruary = static_cast<int16_t>(IsLeapYear(Year) ? 29 : 28);
        for (const dates::CivilDate& Written : {dates::CivilDate{Year, Month, Day}, dates::CivilDate{Year, 2, LastOfFebruary},
                                    dates::CivilDate{Year, 12, 0}}) {
            const std::string Key = DayKey(Written.Year, Written.Month, Written.Day);
            if (ReadDayKey(Key) != Written) {
                ADD_FAILURE() << Key << " does not read back as " << Written.Year << "-"
                              << Written.Month << "-" << Written.Day;
                ++Failures;
            }
        }
    }
}

// Every day of every month of a few years, day 0 included; the day after a
// month's last day has no key. Years 4000 and -4000 are common years by the
// classic calendar's 4000-year rule, year 0 a leap year of the precise
// model's calendar.
TEST(DayKeyRoundTrip, EveryDayOfSomeYears) {
    struct YearCase {
        int32_t Year;
        int FebruaryLength;
    };
    constexpr int MonthLengths[12] = {31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (const YearCase Case : {YearCase{2024, 29}, YearCase{2023, 28}, YearCase{0, 29},
                                YearCase{4000, 28}, YearCase{-4000, 28}, YearCase{-400, 29}}) {
        for (int16_t Month = 1; Month <= 12; ++Month) {
            const int Length = Month == 2 ? Case.FebruaryLength : MonthLengths[Month - 1];
            for (int16_t Day = 0; Day <= Length; ++Day) {
                const std::string Key = DayKey(Case.Year, Month, Day);
                EXPECT_EQ(ReadDayKey(Key), (dates::CivilDate{Case.Year, Month, Day})) << Key;
            }
            EXPECT_THROW(DayKey(Case.Year, Month, static_cast<int16_t>(Length + 1)),
                         std::invalid_argument)
                << Case.Year << "-" << Month;
        }
    }
}

TEST(DayKey, RefusesDatesThatWouldReadBackAsOthers) {
    EXPECT_THROW(DayKey(2024, 0, 1), std::invalid_argument);
    EXPECT_THROW(DayKey(2024, 13, 1), std::invalid_argument);
    EXPECT_THROW(DayKey(2024, 4, 31), std::invalid_argument);
    EXPECT_THROW(DayKey(2023, 2, 29), std::invalid_argument);
    EXPECT_THROW(DayKey(4000, 2, 29), std::invalid_argument);
    EXPECT_THROW(DayKey(2024, 3, -1), std::invalid_argument);
}

class MalformedKey : public ::testing::TestWithParam<const char*> {};

TEST_P(MalformedKey, IsRejected) {
    EXPECT_THROW(ReadDayKey(GetParam()), std::invalid_argument) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MalformedKey,
    ::testing::Values("", "42", "+", "-", "y", "+y0305", "2024y0305", " +2024y0305",
                      "+2024y0305 ", "++2024y0305", "+-2024y0305", "+2024Y0305", "+2024y305",
                      "+2024y03051", "+2024y03", "+2024y03y5", "+2024yy0305", "+20a4y0305",
                      "+2024y03-5", "+2024y+305", "+2024y03 5", "+2 24y0305",
                      "+024y0305",    // too few year digits
                      "+02024y0305",  // a year is written without extra zeros
                      "-0000y0101",   // year 0 is written with "+"
                      "+2024y0005", "+2024y1305", "+2024y9905", "+2024y0432", "+2023y0229",
                      "+4000y0229", "+2024y0299", "+2147483648y0101", "-2147483649y0101",
                      "+99999999999999999999y0101", "+２０２４y0305"));

TEST(MalformedKey, WithAnEmbeddedNulIsRejected) {
    using namespace std::string_literals;
    EXPECT_THROW(ReadDayKey("+2024y0305\0"s), std::invalid_argument);
    EXPECT_THROW(ReadDayKey("+2024\0y0305"s), std::invalid_argument);
}

TEST(MalformedKey, MessageNamesTheKey) {
    try {
        ReadDayKey("+2024y1305");
        FAIL() << "no exception";
    } catch (const std::invalid_argument& Error) {
        EXPECT_NE(std::string(Error.what()).find("+2024y1305"), std::string::npos) << Error.what();
    }
}

}  // namespace
}  // namespace velmaro
