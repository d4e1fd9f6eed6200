// Finding the lunar months of the classic engine by their numbers.
//
// The engine converts only one way, Gregorian to lunisolar. The search here
// asks SolarToLunar itself about the lunations around the expected place of
// the lunar month, so its answers are exactly the months that the forward
// conversion numbers so. It asks the classic model's memory of lunations
// (classic_lunation_cache.h), which answers as the engine to the bit, and
// each thread remembers the months it has found: a lunar date of a month
// asked about before costs a look-up.
#pragma once

#include <cstdint>
#include <vector>

#include "calendar_model.h"
#include "calendar_unit.h"

namespace velmaro {

// Every lunation whose lunisolar date is month Month (leap or not) of lunar
// year Year, earliest first. Normally one; none when the year has no such
// leap month; two when the calendar's numbering gives a year the same month
// twice (possible far from the present, where the solar terms have drifted
// against the Gregorian calendar). Year within the accepted years or the
// lunar year before them, which holds their first days; Month 1-12; anything
// else throws std::invalid_argument. Months may begin, and lie wholly,
// outside the accepted years.
std::vector<LunarMonthSpan> FindLunarMonths(int32_t Year, int16_t Month, bool Leap);

namespace detail {

// The same search on a given forward conversion, nothing remembered: on the
// engine's own SolarToLunar, what FindLunarMonths must equal.
using SolarToLunarFunction = void (*)(int32_t Year, int16_t Month, int16_t Day, LunarDate& Result);
std::vector<LunarMonthSpan> FindLunarMonthsWith(SolarToLunarFunction Convert, int32_t Year, int16_t Month, bool Leap);

}  // namespace detail

}  // namespace velmaro
