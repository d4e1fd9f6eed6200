// Business days on the official calendar's holidays, against figures checked
// by hand from the official holiday lists and the exchange's closing days.
#include <gtest/gtest.h>

#include <random>
#include <thread>
#include <vector>

#include "business_days.h"
#include "official_holidays.h"

namespace velmaro {
namespace {

dates::CivilDate IsoDateOf(int64_t Serial) { return dates::DateOf(dates::SerialDay{Serial}, dates::Calendar::Gregorian); }

using dates::CivilDate;

const BusinessDays& Days() { return OfficialBusinessDays(); }

struct YearCount {
    int32_t Year;
    WorkCalendar Calendar;
    int64_t Count;
};

// 2024: 19 holidays, 16 on weekdays, and 104 weekend days; 1 May a
// Wednesday, 31 December a Tuesday. 2025: 19 holidays (1월 27일 and the
// election day of 3 June among them), 17 on weekdays; 1 May a Thursday, 31
// December a Wednesday. 2026: 노동절 is a public holiday, so private adds
// nothing; 31 December is a Thursday.
TEST(BusinessDays, CountTheBusinessDaysOfWellKnownYears) {
    const YearCount Cases[] = {
        {2024, WorkCalendar::Gov, 246}, {2024, WorkCalendar::Private, 245}, {2024, WorkCalendar::Krx, 244},
        {2025, WorkCalendar::Gov, 244}, {2025, WorkCalendar::Private, 243}, {2025, WorkCalendar::Krx, 242},
        {2026, WorkCalendar::Gov, 245}, {2026, WorkCalendar::Private, 245}, {2026, WorkCalendar::Krx, 244},
    };
    for (const YearCount& Case : Cases) {
        EXPECT_EQ(Days().Count({Case.Year, 1, 1}, {Case.Year, 12, 31}, Case.Calendar), Case.Count)
            << Case.Year << " " << WorkCalendarName(Case.Calendar);
        EXPECT_EQ(static_cast<int64_t>(Days().List({Case.Year, 1, 1}, {Case.Year, 12, 31}, Case.Calendar).size()),
                  Case.Count);
    }
}

TEST(BusinessDays, TheExchangeClosesOnTheLastTradingDayOfTheYear) {
    // 31 December, or the trading day before it when it is a Saturday or a
    // holiday (a Sunday is one).
    const CivilDate Closing[] = {{2021, 12, 31}, {2022, 12, 30}, {2023, 12, 29}, {2024, 12, 31}, {2028, 12, 29}};
    for (const CivilDate& Day : Closing) {
        EXPECT_FALSE(Days().IsBusinessDay(Day, WorkCalendar::Krx)) << Day.Year;
        EXPECT_TRUE(Days().IsBusinessDay(Day, WorkCalendar::Gov)) << Day.Year;
        EXPECT_EQ(Days().ClosingNames(Day, WorkCalendar::Krx), std::vector<std::string>{"연말 휴장일"});
    }
    EXPECT_TRUE(Days().IsBusinessDay({2023, 12, 28}, WorkCalendar::Krx));
    EXPECT_TRUE(Days().ClosingNames({2023, 12, 29}, WorkCalendar::Gov).empty());
}

TEST(BusinessDays, WorkersDayIsOffForEmployersAndTheExchangeUntilItBecameAHoliday) {
    for (const WorkCalendar Calendar : {WorkCalendar::Private, WorkCalendar::Krx}) {
        EXPECT_FALSE(Days().IsBusinessDay({2025, 5, 1}, Calendar));
        EXPECT_EQ(Days().ClosingNames({2025, 5, 1}, Calendar), std::vector<std::string>{"근로자의 날"});
        EXPECT_TRUE(Days().ClosingNames({2026, 5, 1}, Calendar).empty());  // 노동절, a public holiday
    }
    EXPECT_TRUE(Days().IsBusinessDay({2025, 5, 1}, WorkCalendar::Gov));
    EXPECT_FALSE(Days().IsBusinessDay({2026, 5, 1}, WorkCalendar::Gov));
    if (FirstHolidayYear <= 1993) {
        EXPECT_FALSE(Days().IsBusinessDay({1993, 3, 10}, WorkCalendar::Private));
        EXPECT_TRUE(Days().IsBusinessDay({1993, 5, 3}, WorkCalendar::Private));
    }
}

struct Step {
    CivilDate From;
    int64_t N;
    WorkCalendar Calendar;
    CivilDate Expected;
};

TEST(BusinessDays, StepOverWeekendsHolidaysAndYears) {
    const Step Cases[] = {
        {{2025, 1, 24}, 1, WorkCalendar::Gov, {2025, 1, 31}},    // over 설날 and 1월 27일
        {{2025, 1, 31}, -5, WorkCalendar::Gov, {2025, 1, 20}},
        {{2025, 1, 31}, -1, WorkCalendar::Gov, {2025, 1, 24}},
        {{2025, 1, 25}, 0, WorkCalendar::Gov, {2025, 1, 31}},    // a day off: the next business day
        {{2025, 1, 24}, 0, WorkCalendar::Gov, {2025, 1, 24}},
        {{2025, 12, 30}, 1, WorkCalendar::Gov, {2025, 12, 31}},
        {{2025, 12, 30}, 1, WorkCalendar::Krx, {2026, 1, 2}},
        {{2026, 1, 2}, -1, WorkCalendar::Krx, {2025, 12, 30}},
        {{2025, 4, 30}, 1, WorkCalendar::Private, {2025, 5, 2}},
        {{2024, 1, 2}, 246 + 244 - 1, WorkCalendar::Gov, {2025, 12, 31}},
    };
    for (const Step& Case : Cases)
        EXPECT_EQ(Days().Add(Case.From, Case.N, Case.Calendar), Case.Expected)
            << Case.From.Year << "-" << Case.From.Month << "-" << Case.From.Day << " " << Case.N;
}

TEST(BusinessDays, CountsStepsAndListsAgreeDayByDay) {
    // Random spans of up to 60 years: the count equals the days that are
    // business days one by one, and stepping by it lands on the last one.
    std::mt19937 Random(35);
    const int64_t First = dates::SerialDayOf({FirstHolidayYear, 1, 1}, dates::Calendar::Gregorian).Count;
    const int64_t Last = dates::SerialDayOf({LastHolidayYear, 12, 31}, dates::Calendar::Gregorian).Count;
    std::uniform_int_distribution<int64_t> Pick(First, Last);
    for (int Round = 0; Round < 40; ++Round) {
        const int64_t A = Pick(Random);
        const int64_t B = std::min(Last, A + static_cast<int64_t>(Random() % (60 * 366)));
        const WorkCalendar Calendar = WorkCalendars()[Round % 3];
        const CivilDate From = IsoDateOf(A), To = IsoDateOf(B);
        int64_t Expected = 0;
        CivilDate LastBusiness{};
        for (int64_t S = A; S <= B; ++S) {
            if (Days().IsBusinessDay(IsoDateOf(S), Calendar)) {
                ++Expected;
                LastBusiness = IsoDateOf(S);
            }
        }
        ASSERT_EQ(Days().Count(From, To, Calendar), Expected);
        ASSERT_EQ(Days().Count(To, From, Calendar), -Expected);
        if (Expected > 1) {
            const CivilDate Start = Days().Add(From, 0, Calendar);
            ASSERT_EQ(Days().Add(Start, Expected - 1, Calendar), LastBusiness);
            ASSERT_EQ(Days().Add(LastBusiness, -(Expected - 1), Calendar), Start);
        }
    }
}

TEST(BusinessDays, DatesOutsideTheHolidayYearsAreRefused) {
    const CivilDate Before{FirstHolidayYear - 1, 12, 31};
    const CivilDate After{LastHolidayYear + 1, 1, 1};
    EXPECT_THROW(Days().Count(Before, {2025, 1, 1}, WorkCalendar::Gov), HolidayRangeError);
    EXPECT_THROW(Days().Count({2025, 1, 1}, After, WorkCalendar::Gov), HolidayRangeError);
    EXPECT_THROW(Days().IsBusinessDay({2025, 2, 30}, WorkCalendar::Gov), HolidayRangeError);
    EXPECT_THROW(Days().Add({LastHolidayYear, 12, 1}, 40, WorkCalendar::Gov), HolidayRangeError);
    EXPECT_THROW(Days().Add({FirstHolidayYear, 1, 20}, -40, WorkCalendar::Krx), HolidayRangeError);
    try {
        Days().Count(Before, {2025, 1, 1}, WorkCalendar::Gov);
    } catch (const HolidayRangeError& Error) {
        EXPECT_EQ(std::string(Error.what()), "date " + std::to_string(FirstHolidayYear - 1) +
                                                 "-12-31 is outside the holiday years " +
                                                 std::to_string(FirstHolidayYear) + " to " +
                                                 std::to_string(LastHolidayYear));
    }
}

TEST(BusinessDays, CalendarsByName) {
    for (const WorkCalendar Calendar : WorkCalendars())
        EXPECT_EQ(WorkCalendarNamed(WorkCalendarName(Calendar)), Calendar);
    EXPECT_FALSE(WorkCalendarNamed("GOV").has_value());
    EXPECT_FALSE(WorkCalendarNamed("").has_value());
}

TEST(BusinessDays, ConcurrentQuestionsGetTheSameAnswers) {
    const BusinessDays Fresh(OfficialHolidays());
    std::vector<int64_t> Counts(8);
    std::vector<std::thread> Threads;
    for (size_t I = 0; I < Counts.size(); ++I)
        Threads.emplace_back([&, I] { Counts[I] = Fresh.Count({2000, 1, 1}, {2050, 12, 31}, WorkCalendar::Krx); });
    for (std::thread& Thread : Threads) Thread.join();
    for (const int64_t Count : Counts) EXPECT_EQ(Count, Days().Count({2000, 1, 1}, {2050, 12, 31}, WorkCalendar::Krx));
}

struct SummaryCase {
    int32_t Year;
    int32_t Holidays, WeekdayHolidays, DaysOff;
    std::vector<OffRun> Runs;
};

TEST(HolidaySummary, WellKnownYears) {
    const SummaryCase Cases[] = {
        {2024, 19, 16, 120,
         {{{2023, 12, 30}, {2024, 1, 1}, 3},
          {{2024, 2, 9}, {2024, 2, 12}, 4},
          {{2024, 3, 1}, {2024, 3, 3}, 3},
          {{2024, 5, 4}, {2024, 5, 6}, 3},
          {{2024, 9, 14}, {2024, 9, 18}, 5}}},
        {2025, 19, 17, 121,
         {{{2025, 1, 25}, {2025, 1, 30}, 6},
          {{2025, 3, 1}, {2025, 3, 3}, 3},
          {{2025, 5, 3}, {2025, 5, 6}, 4},
          {{2025, 6, 6}, {2025, 6, 8}, 3},
          {{2025, 8, 15}, {2025, 8, 17}, 3},
          {{2025, 10, 3}, {2025, 10, 9}, 7}}},
        {2026, 22, 16, 120,
         {{{2026, 2, 14}, {2026, 2, 18}, 5},
          {{2026, 2, 28}, {2026, 3, 2}, 3},
          {{2026, 5, 1}, {2026, 5, 3}, 3},
          {{2026, 5, 23}, {2026, 5, 25}, 3},
          {{2026, 7, 17}, {2026, 7, 19}, 3},
          {{2026, 8, 15}, {2026, 8, 17}, 3},
          {{2026, 9, 24}, {2026, 9, 27}, 4},
          {{2026, 10, 3}, {2026, 10, 5}, 3},
          {{2026, 10, 9}, {2026, 10, 11}, 3},
          {{2026, 12, 25}, {2026, 12, 27}, 3}}},
    };
    for (const SummaryCase& Case : Cases) {
        const HolidaySummary Summary = Days().Summary(Case.Year);
        EXPECT_EQ(Summary.Holidays, Case.Holidays) << Case.Year;
        EXPECT_EQ(Summary.WeekdayHolidays, Case.WeekdayHolidays) << Case.Year;
        EXPECT_EQ(Summary.DaysOff, Case.DaysOff) << Case.Year;
        EXPECT_EQ(Summary.LongRuns, Case.Runs) << Case.Year;
    }
}

TEST(HolidaySummary, RunsStopAtTheEndsOfTheHolidayYears) {
    // A run at either end is cut where the holiday years end.
    EXPECT_NO_THROW(Days().Summary(LastHolidayYear));
    EXPECT_NO_THROW(Days().Summary(FirstHolidayYear));
    EXPECT_THROW(Days().Summary(LastHolidayYear + 1), HolidayRangeError);
}

}  // namespace
}  // namespace velmaro
