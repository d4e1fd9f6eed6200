#include "holiday_law.h"

#include <algorithm>
#include <stdexcept>

#include "day_steps.h"

namespace velmaro::holidays_internal {
namespace {

struct GregorianHoliday {
    int16_t Month;
    int16_t Day;
    HolidayKind Kind;
    const char* Name;
    int32_t FirstYear;
    int32_t LastYear;
};

// Since 1999 only 1 January is a holiday (1월 2일 was dropped). The 2005
// amendment dropped 식목일 from 2006 on and kept 제헌절 only until the end of
// 2007. 한글날 became a holiday again in 2013. From 2026 the lists add 노동절
// (before that 근로자의 날, a paid day off under its own law but no public
// holiday) and 제헌절 again.
constexpr GregorianHoliday GregorianHolidays[] = {
    {1, 1, HolidayKind::NewYear, "1월 1일", FirstHolidayYear, LastHolidayYear},
    {3, 1, HolidayKind::NationalDay, "3ㆍ1절", FirstHolidayYear, LastHolidayYear},
    {4, 5, HolidayKind::ArborDay, "식목일", FirstHolidayYear, 2005},
    {5, 1, HolidayKind::LabourDay, "노동절", 2026, LastHolidayYear},
    {5, 5, HolidayKind::Children, "어린이날", FirstHolidayYear, LastHolidayYear},
    {6, 6, HolidayKind::Memorial, "현충일", FirstHolidayYear, LastHolidayYear},
    {7, 17, HolidayKind::NationalDay, "제헌절", FirstHolidayYear, 2007},
    {7, 17, HolidayKind::NationalDay, "제헌절", 2026, LastHolidayYear},
    {8, 15, HolidayKind::NationalDay, "광복절", FirstHolidayYear, LastHolidayYear},
    {10, 3, HolidayKind::NationalDay, "개천절", FirstHolidayYear, LastHolidayYear},
    {10, 9, HolidayKind::NationalDay, "한글날", 2013, LastHolidayYear},
    {12, 25, HolidayKind::Christmas, "기독탄신일", FirstHolidayYear, LastHolidayYear},
};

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

std::vector<RuleDay> RuleDaysOfYear(int32_t Year, const OfficialLunarCalendar& Calendar) {
    std::vector<RuleDay> Days;
    for (const GregorianHoliday& Holiday : GregorianHolidays) {
        if (Year < Holiday.FirstYear || Year > Holiday.LastYear) continue;
        Days.push_back({{Year, Holiday.Month, Holiday.Day}, Holiday.Kind, Holiday.Name, Holiday.Name, false});
    }

    // 설날 전날 is the last day of month 12, the 29th or the 30th: counting
    // back from month 1 needs no month length.
    const Date NewYear = FirstDayOfMonth(Calendar, Year, 1);
    Days.push_back({AddDays(NewYear, -1), HolidayKind::Seollal, "설날 전날", "설날", true});
    Days.push_back({NewYear, HolidayKind::Seollal, "설날", "설날", true});
    Days.push_back({AddDays(NewYear, 1), HolidayKind::Seollal, "설날 다음 날", "설날", true});

    // The holiday was 석가탄신일 until the October 2017 amendment renamed it;
    // the lists from 2018 call it 부처님 오신 날.
    const char* BuddhaName = Year <= 2017 ? "석가탄신일" : "부처님 오신 날";
    Days.push_back({AddDays(FirstDayOfMonth(Calendar, Year, 4), 7), HolidayKind::Buddha, BuddhaName, BuddhaName, true});

    const Date Month8 = FirstDayOfMonth(Calendar, Year, 8);
    Days.push_back({AddDays(Month8, 13), HolidayKind::Chuseok, "추석 전날", "추석", true});
    Days.push_back({AddDays(Month8, 14), HolidayKind::Chuseok, "추석", "추석", true});
    Days.push_back({AddDays(Month8, 15), HolidayKind::Chuseok, "추석 다음 날", "추석", true});

    std::stable_sort(Days.begin(), Days.end(),
                     [](const RuleDay& A, const RuleDay& B) { return Precedes(A.Day, B.Day); });
    return Days;
}

}  // namespace velmaro::holidays_internal
