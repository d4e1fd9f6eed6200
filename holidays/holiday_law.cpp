#include "holiday_law.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "day_steps.h"

namespace velmaro::holidays_internal {
namespace {

constexpr int32_t First = FirstHolidayYear;
constexpr int32_t Last = LastHolidayYear;
constexpr Reckoning Solar = Reckoning::Gregorian;
constexpr Reckoning Lunar = Reckoning::Lunar;

// The regulation's days, year by year (대통령령 제124호 of 4 June 1949,
// 「관공서의 공휴일에 관한 건」, rewritten in 1970 as 「관공서의 공휴일에 관한
// 규정」, and its amendments; the national days themselves are those of
// 「국경일에 관한 법률」 of 1 October 1949). Each amendment took effect before
// the first of its new days in its year, and the days it dropped went at the
// end of a year, so every rule holds for whole years:
//   1949  1월 1-3일, 3ㆍ1절, 식목일 (4-5), 제헌절, 광복절, 추석 (lunar 8-15, one
//         day), 개천절, 한글날, 기독탄신일. The regulation took effect on 4 June;
//         its days of January to April 1949 were days off under the rules
//         before it, and are counted here as the regulation's.
//   1950  국제연합일 (10-24), from the amendment of 18 September 1950.
//   1956  현충일 (6-6), from the amendment of 19 April 1956.
//   1957-1960  대통령 탄신일 (3-26), the last one before the April 1960
//         revolution; its years are those of the published holiday tables,
//         the amendments that added and dropped it are not quoted here.
//   1960  사방의 날 (3-15) instead of 식목일; 식목일 again from 1961.
//   1975  어린이날 (5-5) and 석가탄신일 (lunar 4-8), from the amendment of 27
//         January 1975.
//   1976  국군의 날 (10-1) becomes a holiday and 국제연합일 is dropped
//         (the amendment of 1976; 1975 is 국제연합일's last year).
//   1985  민속의 날 (lunar 1-1, one day), from the amendment of 21 January 1985.
//   1986  추석 다음 날 (lunar 8-16) besides 추석, from 11 September 1986.
//   1989  설날 replaces 민속의 날 as three days (lunar 12-last, 1-1, 1-2) and
//         추석 gets its day before as well (amendment of 1 February 1989); from
//         1990 1월 3일 is no longer a holiday.
//   1991  국군의 날 and 한글날 dropped (amendment of 5 November 1990).
//   1999  1월 2일 dropped (amendment of 1998).
// Since 1999 only 1 January is a holiday. The 2005
// amendment dropped 식목일 from 2006 on and kept 제헌절 only until the end of
// 2007. 한글날 became a holiday again in 2013. From 2026 the lists add 노동절
// (before that 근로자의 날, a paid day off under its own law but no public
// holiday) and 제헌절 again. The holiday of 4-8 was 석가탄신일 until the
// October 2017 amendment renamed it; the lists from 2018 call it 부처님 오신 날.
//
// Substitutes: 제3조 came in with the 2013 amendment, first applied in 2014:
// the days of 설날 and 추석 earn a substitute when they fall on another holiday
// (a Sunday is one), 어린이날 also on a Saturday. The 2021 rewrite added the
// 국경일 that are holidays, the 2023 amendment 부처님 오신 날 and 기독탄신일, the
// 2026 one 노동절. A Saturday is no holiday under the regulation, so only the
// holidays named for it lose their day to one; 설날 and 추석 never do. The
// older rules of 1959-1960 and 1989-1990, a Sunday's holiday giving the day
// after it, are apart from these (substitute_days.cpp). 1월 2일 and 1월 3일
// are of the family of 1월 1일: the three days were one holiday of three.
//
// Rank: 0 국경일, 1 1월 1일, 2 설날, 3 식목일, 4 부처님 오신 날, 5 노동절,
// 6 어린이날, 7 현충일, 8 추석, 9 기독탄신일. The days of earlier years only
// (사방의 날, 대통령 탄신일, 국군의 날, 국제연합일, 민속의 날) rank near their
// place in the lists of their years; no substitute rule of those years reads it.
constexpr HolidayRule Rules[] = {
    // name            family      on     M   D   from   until  substitutes saturday rank
    {"1월 1일", "1월 1일", Solar, 1, 1, First, Last, Never, false, 1},
    {"1월 2일", "1월 1일", Solar, 1, 2, First, 1998, Never, false, 1},
    {"1월 3일", "1월 1일", Solar, 1, 3, First, 1989, Never, false, 1},
    {"3ㆍ1절", "3ㆍ1절", Solar, 3, 1, First, Last, 2021, true, 0},
    {"사방의 날", "사방의 날", Solar, 3, 15, 1960, 1960, Never, false, 3},
    {"대통령 탄신일", "대통령 탄신일", Solar, 3, 26, 1957, 1960, Never, false, 3},
    {"식목일", "식목일", Solar, 4, 5, First, 1959, Never, false, 3},
    {"식목일", "식목일", Solar, 4, 5, 1961, 2005, Never, false, 3},
    {"노동절", "노동절", Solar, 5, 1, 2026, Last, 2026, true, 5},
    {"어린이날", "어린이날", Solar, 5, 5, 1975, Last, 2014, true, 6},
    {"현충일", "현충일", Solar, 6, 6, 1956, Last, Never, false, 7},
    {"제헌절", "제헌절", Solar, 7, 17, First, 2007, 2021, true, 0},
    {"제헌절", "제헌절", Solar, 7, 17, 2026, Last, 2021, true, 0},
    {"광복절", "광복절", Solar, 8, 15, First, Last, 2021, true, 0},
    {"국군의 날", "국군의 날", Solar, 10, 1, 1976, 1990, Never, false, 8},
    {"개천절", "개천절", Solar, 10, 3, First, Last, 2021, true, 0},
    {"한글날", "한글날", Solar, 10, 9, First, 1990, 2021, true, 0},
    {"한글날", "한글날", Solar, 10, 9, 2013, Last, 2021, true, 0},
    {"국제연합일", "국제연합일", Solar, 10, 24, 1950, 1975, Never, false, 8},
    {"기독탄신일", "기독탄신일", Solar, 12, 25, First, Last, 2023, true, 9},
    {"민속의 날", "민속의 날", Lunar, 1, 1, 1985, 1988, Never, false, 2},
    {"설날 전날", "설날", Lunar, 1, 0, 1989, Last, 2014, false, 2},
    {"설날", "설날", Lunar, 1, 1, 1989, Last, 2014, false, 2},
    {"설날 다음 날", "설날", Lunar, 1, 2, 1989, Last, 2014, false, 2},
    {"석가탄신일", "석가탄신일", Lunar, 4, 8, 1975, 2017, 2023, true, 4},
    {"부처님 오신 날", "부처님 오신 날", Lunar, 4, 8, 2018, Last, 2023, true, 4},
    {"추석 전날", "추석", Lunar, 8, 14, 1989, Last, 2014, false, 8},
    {"추석", "추석", Lunar, 8, 15, First, Last, 2014, false, 8},
    {"추석 다음 날", "추석", Lunar, 8, 16, 1986, Last, 2014, false, 8},
};

constexpr bool SameText(const char* A, const char* B) {
    while (*A != '\0' && *A == *B) ++A, ++B;
    return *A == *B;
}

// The table's invariants: real months and days (a lunar day 0 to 30, in
// months 1, 4 and 8, whose holidays always lie in their Gregorian year),
// spans within the holiday years, Gregorian rules before lunar ones, ranks of
// the order of 제2조, and one rank and one substitute rule for a family.
constexpr bool RulesAreSound() {
    bool SeenLunar = false;
    for (const HolidayRule& Rule : Rules) {
        if (Rule.Month < 1 || Rule.Month > 12 || Rule.Day < 0 || Rule.Day > 31) return false;
        if (Rule.On == Solar && (Rule.Day < 1 || SeenLunar)) return false;
        if (Rule.On == Lunar && (Rule.Day > 30 || (Rule.Month != 1 && Rule.Month != 4 && Rule.Month != 8))) return false;
        SeenLunar = SeenLunar || Rule.On == Lunar;
        if (Rule.FirstYear < First || Rule.LastYear > Last || Rule.FirstYear > Rule.LastYear) return false;
        if (Rule.Rank > 9 || Rule.Name[0] == '\0' || Rule.Family[0] == '\0') return false;
        for (const HolidayRule& Other : Rules) {
            if (!SameText(Rule.Family, Other.Family)) continue;
            if (Rule.Rank != Other.Rank || Rule.SubstitutesFrom != Other.SubstitutesFrom ||
                Rule.LosesSaturday != Other.LosesSaturday) {
                return false;
            }
        }
    }
    return true;
}
static_assert(RulesAreSound(), "the holiday rules break an invariant of the table");

// Month 1 of a lunar year begins between 21 January and 20 February, month 8
// ends by mid-October: all the lunar holidays of lunar year Year lie in
// Gregorian year Year. A calendar that says otherwise numbers its years some
// other way, and every holiday taken from it would be wrong.
Date FirstDayOfMonth(const OfficialLunarCalendar& Calendar, int32_t Year, int16_t Month) {
    const Date First = Calendar.FirstDayOfLunarMonth(Year, Month);
    if (!IsRealDate(First) || First.Year != Year) {
        throw std::logic_error("the official lunar calendar puts the first day of month " + std::to_string(Month) +
                               " of lunar year " + std::to_string(Year) + " on " + ShowDate(First) +
                               ", which is no day of Gregorian year " + std::to_string(Year));
    }
    return First;
}

}  // namespace

const std::vector<HolidayRule>& HolidayRules() {
    static const std::vector<HolidayRule> All(std::begin(Rules), std::end(Rules));
    return All;
}

std::vector<RuleDay> RuleDaysOfYear(int32_t Year, const OfficialLunarCalendar& Calendar) {
    std::vector<RuleDay> Days;
    // The first days of the lunar months the rules name, each asked for once.
    Date FirstDays[13] = {};
    for (const HolidayRule& Rule : Rules) {
        if (Year < Rule.FirstYear || Year > Rule.LastYear) continue;
        if (Rule.On == Solar) {
            Days.push_back({{Year, Rule.Month, Rule.Day}, &Rule});
            continue;
        }
        Date& MonthStart = FirstDays[Rule.Month];
        if (MonthStart.Month == 0) MonthStart = FirstDayOfMonth(Calendar, Year, Rule.Month);
        // Day 0 of month 1 is 설날 전날, the last day of month 12, the 29th or
        // the 30th: counting back from month 1 needs no month length.
        Days.push_back({AddDays(MonthStart, Rule.Day - 1), &Rule});
    }
    std::stable_sort(Days.begin(), Days.end(),
                     [](const RuleDay& A, const RuleDay& B) { return Precedes(A.Day, B.Day); });
    return Days;
}

}  // namespace velmaro::holidays_internal
