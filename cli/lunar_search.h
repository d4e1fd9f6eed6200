// From a lunisolar date back to the Gregorian date(s) that carry it.
//
// The engine converts only one way, Gregorian to lunisolar. The search here
// asks SolarToLunar itself about the lunations around the expected place of
// the lunar month, so its answers are exactly the dates that the forward
// conversion maps onto the lunar date.
#pragma once

#include <cstdint>
#include <vector>

#include "calendar_unit.h"
#include "date_argument.h"

namespace velmaro::cli {

// A lunation with its first day (the date of its new moon) and its length.
struct LunarMonthSpan {
    Date FirstDay;
    int16_t Length = 0;  // 29 or 30
    friend bool operator==(const LunarMonthSpan&, const LunarMonthSpan&) = default;
};

// Every lunation whose lunisolar date is month Month (leap or not) of lunar
// year Year, earliest first. Normally one; none when the year has no such
// leap month; two when the calendar's numbering gives a year the same month
// twice (possible far from the present, where the solar terms have drifted
// against the Gregorian calendar). Year within the accepted years, Month 1-12.
std::vector<LunarMonthSpan> FindLunarMonths(int32_t Year, int16_t Month, bool Leap);

// Every date of the accepted years whose SolarToLunar result has the
// query's year, month, day and leap flag, earliest first (normally one).
std::vector<Date> FindSolarDates(const LunarQuery& Query);

// The date Days days after Start (before it when Days is negative).
Date AddDays(const Date& Start, int32_t Days);

}  // namespace velmaro::cli
