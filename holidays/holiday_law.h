// The days 「관공서의 공휴일에 관한 규정」 fixes as holidays in a year, as it read
// in that year (제2조), and the substitute holidays it adds for them (제3조).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar_unit.h"
#include "holidays.h"

namespace velmaro::holidays_internal {

// In the order of 제2조. Where holidays sharing a weekday lose fewer days than
// they are, the lost days go to the kinds listed first.
enum class HolidayKind : uint8_t {
    NationalDay,  // 국경일 that are holidays: 3ㆍ1절, 제헌절, 광복절, 개천절, 한글날
    NewYear,      // 1월 1일
    Seollal,      // 설날 전날, 설날, 설날 다음 날
    ArborDay,     // 식목일
    Buddha,       // 부처님 오신 날
    LabourDay,    // 노동절
    Children,     // 어린이날
    Memorial,     // 현충일
    Chuseok,      // 추석 전날, 추석, 추석 다음 날
    Christmas,    // 기독탄신일
};

struct RuleDay {
    Date Day;
    HolidayKind Kind = HolidayKind::NewYear;
    const char* Name = "";
    const char* Family = "";  // what a substitute for it is named after: 설날, 추석 or Name
    bool Lunar = false;       // fixed on the lunisolar calendar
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
