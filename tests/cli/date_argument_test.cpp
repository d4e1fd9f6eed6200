#include "date_argument.h"

#include <gtest/gtest.h>

#include <string>

#include "usage_error.h"

namespace velmaro::cli {
namespace {

// The message of the UsageError that Parse throws, or "" when none is thrown.
template <typename Parse>
std::string UsageMessage(Parse&& parse) {
    try {
        parse();
    } catch (const UsageError& error) {
        return error.what();
    }
    return "";
}

struct GoodDate {
    const char* Text;
    dates::CivilDate Expected;
};
void PrintTo(const GoodDate& d, std::ostream* os) { *os << '"' << d.Text << '"'; }


class CivilDateAccepted : public ::testing::TestWithParam<GoodDate> {};

TEST_P(CivilDateAccepted, GivesTheDate) {
    EXPECT_EQ(ParseCivilDate(GetParam().Text, std::nullopt), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Dates, CivilDateAccepted,
                         ::testing::Values(GoodDate{"2024-02-10", {2024, 2, 10}},
                                           GoodDate{"2024-2-9", {2024, 2, 9}},
                                           GoodDate{"-44-3-15", {-44, 3, 15}},
                                           GoodDate{"-0044-03-15", {-44, 3, 15}},
                                           GoodDate{"+327400-12-31", {327400, 12, 31}},
                                           GoodDate{"-327290-1-1", {-327290, 1, 1}},
                                           GoodDate{"0-1-1", {0, 1, 1}},
                                           GoodDate{"-0-1-1", {0, 1, 1}},
                                           GoodDate{"2000-02-29", {2000, 2, 29}},
                                           GoodDate{"-4-2-29", {-4, 2, 29}},
                                           GoodDate{"2023-12-31", {2023, 12, 31}}));

struct BadText {
    const char* Text;
    const char* MessagePart;  // the message names what is wrong
};
void PrintTo(const BadText& b, std::ostream* os) { *os << '"' << b.Text << '"'; }


class CivilDateRejected : public ::testing::TestWithParam<BadText> {};

TEST_P(CivilDateRejected, ThrowsUsageErrorNamingTheFault) {
    // The classic model's calendar, where 0 and 4000 are common years.
    const std::string message = UsageMessage([] { ParseCivilDate(GetParam().Text, ModelKind::Classic); });
    EXPECT_NE(message.find(GetParam().MessagePart), std::string::npos) << GetParam().Text << ": " << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, CivilDateRejected,
    ::testing::Values(BadText{"", "invalid date"}, BadText{"2024", "invalid date"},
                      BadText{"2024-02", "invalid date"}, BadText{"2024-2-10-1", "invalid date"},
                      BadText{"2024/02/10", "invalid date"}, BadText{"x-1-1", "invalid date"},
                      BadText{"2024-+2-10", "invalid date"}, BadText{"2024--2-10", "invalid date"},
                      BadText{"--2024-2-10", "invalid date"}, BadText{" 2024-2-10", "invalid date"},
                      BadText{"2024-2-10 ", "invalid date"}, BadText{"2024-2-1O", "invalid date"},
                      BadText{"2024-13-1", "month 13"}, BadText{"2024-0-1", "month 0"},
                      BadText{"2024-1-0", "day 0"}, BadText{"2024-4-31", "day 31"},
                      BadText{"2023-2-29", "day 29"}, BadText{"1900-2-29", "day 29"},
                      BadText{"0-2-29", "day 29"}, BadText{"4000-2-29", "day 29"},  // 4000 is a common year
                      BadText{"327401-1-1", "year 327401"}, BadText{"-327291-12-31", "year -327291"},
                      BadText{"99999999999999999999-1-1", "outside the accepted years"},
                      BadText{"-99999999999999999999-1-1", "outside the accepted years"}));

// A date is read in the calendar of the model for its year: the precise
// model's (ISO 8601's) has 29 February of the year 0, the classic one's not;
// a year beyond the model's is read in the classic calendar, to be refused
// as outside the model's years.
TEST(CivilDateArgument, IsReadInTheCalendarOfTheModelForItsYear) {
    struct Case {
        const char* Text;
        ModelRequest Request;
        bool Read;
    };
    for (const Case& c : {Case{"0-2-29", std::nullopt, true}, Case{"0-2-29", ModelKind::Precise, true},
                          Case{"0000-02-29", ModelKind::Precise, true}, Case{"0-2-29", ModelKind::Classic, false},
                          Case{"-400-2-29", ModelKind::Classic, true}, Case{"-4000-2-29", std::nullopt, false},
                          Case{"-4000-2-29", ModelKind::Precise, false}, Case{"4000-2-29", ModelKind::Precise, false},
                          Case{"2000-2-29", ModelKind::Classic, true}}) {
        bool read = true;
        try {
            EXPECT_EQ(ParseCivilDate(c.Text, c.Request).Day, 29) << c.Text;
        } catch (const UsageError& e) {
            read = false;
            EXPECT_NE(std::string(e.what()).find("day 29 is not between 1 and 28"), std::string::npos) << e.what();
        }
        EXPECT_EQ(read, c.Read) << c.Text;
        EXPECT_EQ(ReadCivilDate(c.Text, c.Request).has_value(), c.Read) << c.Text;
    }
    // A Julian date is named in the calendar of the model for its year too.
    EXPECT_EQ(ParseJulianDate("-584-5-28", std::nullopt), (dates::CivilDate{-584, 5, 22}));
    EXPECT_EQ(ParseJulianDate("-584-5-28", ModelKind::Classic), (dates::CivilDate{-584, 5, 21}));
    EXPECT_EQ(ParseJulianDate("-3100-5-28", std::nullopt), ParseJulianDate("-3100-5-28", ModelKind::Classic));
    EXPECT_EQ(JulianOf({-584, 5, 22}, PreciseModel()), (dates::CivilDate{-584, 5, 28}));
    EXPECT_EQ(JulianOf({-584, 5, 21}, ClassicModel()), (dates::CivilDate{-584, 5, 28}));
}

TEST(YearAndMonthArguments, AcceptSignedNumbersInRange) {
    EXPECT_EQ(ParseYear("2024"), 2024);
    EXPECT_EQ(ParseYear("-44"), -44);
    EXPECT_EQ(ParseYear("+327400"), 327400);
    EXPECT_EQ(ParseYear("-327290"), -327290);
    EXPECT_EQ(ParseMonth("1"), 1);
    EXPECT_EQ(ParseMonth("012"), 12);
}

TEST(YearAndMonthArguments, RejectOthersWithAClearMessage) {
    const BadText years[] = {{"", "invalid year"}, {"abc", "invalid year"}, {"20x4", "invalid year"},
                             {"2024-1", "invalid year"}, {"327401", "outside"}, {"-327291", "outside"},
                             {"99999999999", "outside"}};
    for (const BadText& bad : years)
        EXPECT_NE(UsageMessage([&] { ParseYear(bad.Text); }).find(bad.MessagePart), std::string::npos) << bad.Text;
    const BadText months[] = {{"", "invalid month"}, {"may", "invalid month"}, {"0", "month 0"},
                              {"13", "month 13"}, {"-1", "month -1"}};
    for (const BadText& bad : months)
        EXPECT_NE(UsageMessage([&] { ParseMonth(bad.Text); }).find(bad.MessagePart), std::string::npos) << bad.Text;
}

TEST(LunarDateArgument, AcceptsDaysUpToThirtyAndKeepsTheLeapFlag) {
    EXPECT_EQ(ParseLunarDate("2023-2-30", true), (LunarQuery{2023, 2, 30, true}));
    EXPECT_EQ(ParseLunarDate("-44-12-1", false), (LunarQuery{-44, 12, 1, false}));
    EXPECT_NE(UsageMessage([] { ParseLunarDate("2024-1-31", false); }).find("lunar day 31"), std::string::npos);
    EXPECT_NE(UsageMessage([] { ParseLunarDate("2024-13-1", false); }).find("month 13"), std::string::npos);
    EXPECT_NE(UsageMessage([] { ParseLunarDate("327401-1-1", false); }).find("outside"), std::string::npos);
}

}  // namespace
}  // namespace velmaro::cli
