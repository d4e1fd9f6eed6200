// The days 「관공서의 공휴일에 관한 규정」 fixes as holidays in a year, as it read
// in that year (제2조), and the substitute holidays it adds for them (제3조).
#pragma once

#include <cstdint>
#include <climits>
#include <string>
#include <vector>

#include "calendar_unit.h"
#include "holidays.h"

namespace velmaro::holidays_internal {

inline constexpr int32_t Never = INT32_MAX;

// The calendar a holiday is fixed on.
enum class Reckoning : uint8_t { Gregorian, Lunar };

// One rule of the regulation: a day it makes a holiday in the years
// FirstYear to LastYear, and whether and how it earns a substitute (제3조).
struct HolidayRule {
    const char* Name;
    const char* Family;  // what a substitute for it is named after: 설날, 추석 or Name
    Reckoning On;
    // Gregorian: month and day. Lunar: an ordinary month and its day, day 0
    // being the day before the month's 1st (the last day of the month before).
    int16_t Month;
    int16_t Day;
    int32_t FirstYear;
    int32_t LastYear;
    int32_t SubstitutesFrom;  // the first year it earns substitutes, or Never
    bool LosesSaturday;       // a Saturday takes its day (only where the rule says so)
    // Its place in the order of 제2조 (국경일, 1월 1일, 설날, 식목일, 부처님 오신
    // 날, 노동절, 어린이날, 현충일, 추석, 기독탄신일): where holidays sharing a
    // weekday lose fewer days than they are, the lost days go to the lowest
    // ranks. Rules of one family share it.
    uint8_t Rank;
};

// Every rule, Gregorian ones first; the build checks the table's invariants.
const std::vector<HolidayRule>& HolidayRules();

struct RuleDay {
    Date Day;
    const HolidayRule* Rule = nullptr;
};

// The fixed holidays of Year in date order. Throws std::logic_error when the
// calendar puts a month 1, 4 or 8 of lunar year Year outside Gregorian Year.
std::vector<RuleDay> RuleDaysOfYear(int32_t Year, const OfficialLunarCalendar& Calendar);

struct SubstituteDay {
    Date Day;
    std::string Name;
};

// The substitute holidays for Days (the fixed holidays of Year, in date order),
// in date order; OneOffDates are the year's one-off holidays, which a
// substitute passes over.
std::vector<SubstituteDay> SubstituteDaysOf(int32_t Year, const std::vector<RuleDay>& Days,
                                            const std::vector<Date>& OneOffDates);

}  // namespace velmaro::holidays_internal
