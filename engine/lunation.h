// The searches of the lunation, shared by the engine and its tests.
#pragma once

#include "calendar_unit.h"

namespace velmaro::detail {

// A sample of the search: a day count and the elongation there.
struct Sample {
    Extended t;
    Extended E;
};

// The step sizes: one day, and the hour and minute steps, which are the
// extended values of these decimals and so slightly shorter than 1/24 and
// 1/1440 of a day (this shows in the reported minutes).
inline constexpr Extended DayStep = 1;
inline constexpr Extended HourStep = 0.04166666666L;
inline constexpr Extended MinuteStep = 0.000694444L;

Sample PreviousNewMoon(Sample from);                 // backward to the last sample before the conjunction
Sample NextNewMoon(Sample from, Extended dayLimit);  // forward to the first sample at or after it
Sample FullMoon(Sample from);                        // forward to the first sample at 179.99 or more

// The local date-time of a day count, to the minute (truncated toward zero).
DateTime LocalTimeOfDayCount(Extended t);

}  // namespace velmaro::detail
