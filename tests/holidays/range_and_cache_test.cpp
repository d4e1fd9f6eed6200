#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

#include "holidays.h"
#include "test_calendars.h"

using namespace velmaro;
using namespace velmaro::holidays_test;

TEST(HolidayRange, YearsOutsideTheRangeAreRefused) {
    const KoreanHolidays Holidays(TableCalendar::Reference());
    for (const int32_t Year : {1948, 2101, 0, -2025, INT32_MIN, INT32_MAX}) {
        try {
            Holidays.OfYear(Year);
            ADD_FAILURE() << Year << " accepted";
        } catch (const HolidayRangeError& Error) {
            const std::string What = Error.what();
            EXPECT_NE(What.find("1949"), std::string::npos) << What;
            EXPECT_NE(What.find("2100"), std::string::npos) << What;
            EXPECT_NE(What.find(std::to_string(Year)), std::string::npos) << What;
        }
    }
    EXPECT_THROW(Holidays.On({1948, 12, 31}), HolidayRangeError);
    EXPECT_THROW(Holidays.On({2101, 1, 1}), HolidayRangeError);
}

TEST(HolidayRange, BothEndsOfTheRange) {
    const StandInCalendar Calendar;
    const KoreanHolidays Holidays(Calendar);
    const std::vector<Holiday> First = Holidays.OfYear(FirstHolidayYear);
    ASSERT_FALSE(First.empty());
    EXPECT_EQ(First.front(), (Holiday{{1949, 1, 1}, {"1월 1일"}}));
    const std::vector<Holiday> Last = Holidays.OfYear(LastHolidayYear);
    ASSERT_GE(Last.size(), 2u);
    EXPECT_EQ(Last[Last.size() - 2], (Holiday{{2100, 12, 25}, {"기독탄신일"}}));
    EXPECT_EQ(Last.back(), (Holiday{{2100, 12, 27}, {"대체공휴일(기독탄신일)"}})) << "12-25 is a Saturday";
}

TEST(HolidayRange, DatesThatDoNotExistAreRefused) {
    const KoreanHolidays Holidays(TableCalendar::Reference());
    for (const Date& Day : std::vector<Date>{{2025, 2, 29}, {2100, 2, 29}, {2025, 4, 31}, {2025, 13, 1}, {2025, 0, 10},
                                             {2025, 1, 0}, {2025, -1, 5}}) {
        try {
            Holidays.On(Day);
            ADD_FAILURE() << Show(Day) << " accepted";
        } catch (const HolidayRangeError& Error) {
            EXPECT_NE(std::string(Error.what()).find("is not a date"), std::string::npos) << Error.what();
        }
    }
    EXPECT_TRUE(Holidays.On({2024, 2, 29}).empty()) << "a leap day is a date";
}

TEST(HolidayLists, InDateOrderOneEntryADay) {
    const StandInCalendar Calendar;
    const KoreanHolidays Holidays(Calendar);
    for (int32_t Year = FirstHolidayYear; Year <= LastHolidayYear; ++Year) {
        const std::vector<Holiday> List = Holidays.OfYear(Year);
        // 1949 had eleven holidays, every year since 2000 at least thirteen.
        ASSERT_GE(List.size(), Year < 2000 ? 11u : 13u) << Year;
        for (size_t Index = 0; Index < List.size(); ++Index) {
            const Holiday& Day = List[Index];
            EXPECT_EQ(Day.Day.Year, Year);
            EXPECT_FALSE(Day.Names.empty()) << Show(Day.Day);
            EXPECT_EQ(Holidays.On(Day.Day), Day.Names) << Show(Day.Day);
            if (Index > 0) {
                const Date& Before = List[Index - 1].Day;
                const int32_t Gap =
                    DaysBetween(Day.Day.Year, Day.Day.Month, Day.Day.Day, Before.Year, Before.Month, Before.Day);
                EXPECT_GT(Gap, 0) << Show(Day.Day);
            }
        }
    }
}

TEST(HolidayCache, EachYearAsksTheCalendarOnce) {
    const CountingCalendar Calendar(TableCalendar::Reference());
    const KoreanHolidays Holidays(Calendar);
    const std::vector<Holiday> First = Holidays.OfYear(2025);
    EXPECT_EQ(Calendar.Calls(), 3) << "months 1, 4 and 8";
    for (const Holiday& Day : First) Holidays.On(Day.Day);
    EXPECT_EQ(Holidays.OfYear(2025), First);
    EXPECT_EQ(Calendar.Calls(), 3);
    Holidays.On({2026, 7, 1});
    EXPECT_EQ(Calendar.Calls(), 6);
}

TEST(HolidayCache, ManyThreadsAtOnce) {
    const CountingCalendar Calendar(TableCalendar::Reference());
    const KoreanHolidays Holidays(Calendar);
    const KoreanHolidays Alone(TableCalendar::Reference());
    constexpr int32_t FirstYear = 2018;
    constexpr int32_t LastYear = 2027;
    std::vector<std::vector<std::vector<std::string>>> Answers(8);
    std::vector<std::thread> Threads;
    for (auto& Answer : Answers) {
        Threads.emplace_back([&Holidays, &Answer] {
            for (Date Day{FirstYear, 1, 1}; Day.Year <= LastYear; Day = NextDay(Day)) {
                Answer.push_back(Holidays.On(Day));
            }
        });
    }
    for (std::thread& Thread : Threads) Thread.join();

    std::vector<std::vector<std::string>> Expected;
    for (Date Day{FirstYear, 1, 1}; Day.Year <= LastYear; Day = NextDay(Day)) Expected.push_back(Alone.On(Day));
    for (const auto& Answer : Answers) EXPECT_EQ(Answer, Expected);
    EXPECT_EQ(Calendar.Calls(), 3 * (LastYear - FirstYear + 1));
}

namespace {

// Fails its first question, then answers as the reference does.
class FlakyCalendar : public OfficialLunarCalendar {
public:
    Date FirstDayOfLunarMonth(int32_t LunarYear, int16_t Month) const override {
        if (!failed_) {
            failed_ = true;
            throw std::runtime_error("calendar not ready");
        }
        return TableCalendar::Reference().FirstDayOfLunarMonth(LunarYear, Month);
    }

private:
    mutable bool failed_ = false;
};

}  // namespace

TEST(HolidayCache, AFailedYearIsComputedAgain) {
    const FlakyCalendar Calendar;
    const KoreanHolidays Holidays(Calendar);
    EXPECT_THROW(Holidays.OfYear(2025), std::runtime_error);
    const KoreanHolidays Reference(TableCalendar::Reference());
    EXPECT_EQ(Holidays.OfYear(2025), Reference.OfYear(2025));
}

TEST(HolidayCache, AMovedObjectKeepsAnswering) {
    KoreanHolidays Holidays(TableCalendar::Reference());
    const std::vector<Holiday> Before = Holidays.OfYear(2025);
    const KoreanHolidays Moved = std::move(Holidays);
    EXPECT_EQ(Moved.OfYear(2025), Before);
    EXPECT_EQ(Moved.On({2025, 5, 6}), std::vector<std::string>{"대체공휴일(부처님 오신 날)"});
}
