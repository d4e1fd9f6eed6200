// The searches of the lunation. The engine runs fast forms of them that give
// the same samples, bit for bit, as stepping one step at a time; the tests
// hold the two together, and use the seams below to run the engine's
// operations on the plain stepping.
#pragma once

#include "calendar_unit.h"

namespace velmaro::detail {

// A sample of the search: a day count and the elongation there, with the
// moon's true longitude and the longitude of its ascending node, from which
// the node distance at the sample follows without computing the moon again.
struct Sample {
    Extended t;
    Extended E;
    Extended TrueMoon = 0;
    Extended AscendingNode = 0;
};

// The elongation at a day count, as MoonSunElongation computes it, with the
// moon's values kept.
Sample ElongationSample(Extended Days);

// MoonNodeDistance from the moon's true longitude and its node's longitude.
Extended NodeDistance(Extended trueMoon, Extended node);

// The step sizes: one day, and the hour and minute steps, which are the
// extended values of these decimals and so slightly shorter than 1/24 and
// 1/1440 of a day (this shows in the reported minutes).
inline constexpr Extended DayStep = 1;
inline constexpr Extended HourStep = 0.04166666666L;
inline constexpr Extended MinuteStep = 0.000694444L;

// Where each stage of each search stops stepping.
inline constexpr Extended PrevNewMoonDayLimit = 13.5L;      // day steps back while E > 13.5
inline constexpr Extended PrevNewMoonHourLimit = 1;         // hour steps back while E > 1
inline constexpr Extended PrevNewMoonMinuteLimit = 359.99L; // minute steps back while E < 359.99
inline constexpr Extended NextNewMoonDayLimit = 346.5L;     // day steps forward while E < 346.5
inline constexpr Extended FollowingNewMoonDayLimit = 347;   // the search after a same-day new moon
inline constexpr Extended NextNewMoonHourLimit = 359;       // hour steps forward while E < 359
inline constexpr Extended NextNewMoonMinuteLimit = 0.01L;   // minute steps forward while E > 0.01
inline constexpr Extended FullMoonDayLimit = 166.5L;
inline constexpr Extended FullMoonHourLimit = 179;
inline constexpr Extended FullMoonMinuteLimit = 179.99L;

struct Searches {
    Sample (*Evaluate)(Extended t);             // the first sample of a search
    Extended (*NodeDistanceAt)(const Sample& s);  // MoonNodeDistance at a sample
    Sample (*PreviousNewMoon)(Sample from);                 // to the last sample before the conjunction
    Sample (*NextNewMoon)(Sample from, Extended dayLimit);  // to the first sample at or after it
    Sample (*FullMoon)(Sample from);                        // to the first sample at 179.99 or more
};

// The engine's searches.
extern const Searches FastSearches;

// The local date-time of a day count, to the minute (truncated toward zero).
DateTime LocalTimeOfDayCount(Extended t);

void LunationOfDateWith(const Searches& searches, int32_t Year, int16_t Month, int16_t Day, Lunation& Result);

// The two new moons of LunationOfDate alone (outputs Prev... and Next...),
// without the full-moon search, which the lunisolar date does not need.
void NewMoonsOfDateWith(const Searches& searches, int32_t Year, int16_t Month, int16_t Day, Lunation& Result);
void NewMoonsOfDate(int32_t Year, int16_t Month, int16_t Day, Lunation& Result);

// SolarToLunar on a given way of finding the new moons of a date.
using NewMoonsFunction = void (*)(int32_t Year, int16_t Month, int16_t Day, Lunation& Result);
void SolarToLunarWith(NewMoonsFunction newMoons, int32_t Year, int16_t Month, int16_t Day, LunarDate& Result);

}  // namespace velmaro::detail
