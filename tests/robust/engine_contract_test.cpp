// Faults the fuzzers found in the engine, each kept as a table of the inputs
// that showed it: the engine must give what its contract says or refuse with
// CalendarRangeError, never a wrong value.
#include <gtest/gtest.h>

#include <ostream>

#include "calendar_unit.h"
#include "reference_calendar.h"

namespace velmaro::fuzz {
namespace {

// A start whose fields lie past their ranges, and the minutes to go back.
struct FarStart {
    DateTime Start;
    int64_t Count;
};

void PrintTo(const FarStart& Case, std::ostream* Out) {
    const DateTime& S = Case.Start;
    *Out << S.Year << "-" << S.Month << "-" << S.Day << " " << S.Hour << ":" << S.Minute << " by " << Case.Count;
}

class MinutesBeforeFarStart : public ::testing::TestWithParam<FarStart> {};

// Fields past their ranges are counted on (hour 8808 of 2000-12-31 is
// 2002-01-02 00:00), and the result is a real date-time: start minus Count.
TEST_P(MinutesBeforeFarStart, GivesTheRealDateTimeOrTheRangeError) {
    const FarStart& Case = GetParam();
    DateTime Result;
    try {
        Result = MinutesBefore(Case.Start, Case.Count);
    } catch (const CalendarRangeError&) {
        return;
    }
    EXPECT_TRUE(IsRealDateTime(Result)) << Result.Year << "-" << Result.Month << "-" << Result.Day << " "
                                        << Result.Hour << ":" << Result.Minute;
    EXPECT_TRUE(MinuteOf(Result) == MinuteOf(Case.Start) - Case.Count);
}

INSTANTIATE_TEST_SUITE_P(
    FieldsPastTheirRanges, MinutesBeforeFarStart,
    ::testing::Values(FarStart{{2000, 12, 31, 8808, 0}, 0},        // a year and two days of hours
                      FarStart{{72, 25, 0, 0, 0}, 0},              // month 25: January of the year after next
                      FarStart{{-248, -17084, -1, 17663, 0}, 0},   // a month of 1 or less counts the day alone
                      FarStart{{-1, -1, -1, -17665, -1}, -1},      // forward, hours far below zero
                      FarStart{{0, 0, -256, -11777, 0}, -251},     // forward, day and hour below zero
                      FarStart{{917504, 37, 0, 0, 0}, 524302}));   // month 37, back a year

}  // namespace
}  // namespace velmaro::fuzz
