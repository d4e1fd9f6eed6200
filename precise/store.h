// The engine's computed values and their caches. Every function here takes
// the library lock itself, computes what is missing from its canonical start
// and remembers it in a bounded cache.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "events.h"
#include "precise_calendar.h"
#include "place.h"

namespace velmaro::precise::detail {

// The lunar months from the month 11 that holds one winter solstice up to the
// next month 11 (excluded): 12 or 13 months, numbered by the official rules.
// In the years of the official table (official_months.h) the months are the
// table's, from its month 11 of the year to that of the next year.
struct Span {
    int32_t SolsticeYear = 0;    // the civil year of the first winter solstice
    int64_t FirstLunation = 0;   // lunation number of the first month
    std::vector<int64_t> StartDay;   // civil day numbers of the new moons; one more than months
    std::vector<double> NewMoonUt;   // their instants
    std::vector<int16_t> Number;     // per month
    std::vector<uint8_t> Leap;
    std::vector<int32_t> Year;       // lunar year of each month

    int Months() const { return static_cast<int>(Number.size()); }
    int64_t EndDay() const { return StartDay.back(); }
};

std::shared_ptr<const Span> SpanOfSolsticeYear(int32_t solsticeYear);

// The same span's days alone (StartDay, Number, Leap, Year; NewMoonUt may be
// empty): what the conversions of dates need. From FirstSpanDaysFromEstimates
// to LastSpanDaysFromEstimates the new moons' and terms' days come from their
// estimates wherever those lie far enough from midnight to settle the day,
// and from the computed events elsewhere, so a span of days costs a few
// ephemeris calls instead of some fifty; the days are those of the full span
// (in the years of the official table, its months as there).
std::shared_ptr<const Span> SpanDaysOfSolsticeYear(int32_t solsticeYear);
// Whether SpanDaysOfSolsticeYear estimates the days of a solstice year (the
// years inside the ephemeris files, where the estimates' margins were
// measured).
inline constexpr int32_t FirstSpanDaysFromEstimates = 1800;
inline constexpr int32_t LastSpanDaysFromEstimates = 2300;
bool SpanDaysFromEstimates(int32_t solsticeYear);
// The greatest errors the estimates of those years are taken to have. Over
// the years of the ephemeris files the estimates of new moons (Meeus, chapter
// 49, in Universal Time by the library's Delta T) come within 19 seconds of
// the computed ones and those of solar terms within 15 minutes (measured at
// every new moon and term of 1800-2400); the margins are some four times
// that, and the tests hold the errors below half of them.
inline constexpr double NewMoonEstimateErrorDays = 120.0 / 86400;
inline constexpr double FullMoonEstimateErrorDays = 120.0 / 86400;
inline constexpr double TermEstimateErrorDays = 3600.0 / 86400;
// The months by the rules alone, without the official table and uncached
// (for measuring the rules against the table).
Span ComputedSpanForTesting(int32_t solsticeYear);
// The span that holds a civil day (any day of the range).
std::shared_ptr<const Span> SpanOfDay(int64_t day);

Syzygy NewMoonOf(int64_t lunation);
Syzygy FullMoonOf(int64_t lunation);
// A new or full moon and the Moon's distance from its node there (see
// MoonPhase), both kept with the lunation.
struct PhaseValues {
    double Ut = 0;
    double NodeDistance = 0;
};
PhaseValues PhaseOfLunation(int64_t lunation, bool full);
double SolarTermAt(int64_t termNumber);
// The Sun at any longitude (SunLongitudeUt), not remembered.
double SunLongitudeAt(int64_t solarYear, double offset);
// Term numbers whose civil day is known: the first term on or after a day.
int64_t FirstTermOnOrAfter(int64_t day);

// Greatest eclipse comes within 18 minutes of the syzygy (the Moon's path
// crosses the shadow at about 5 degrees); an eclipse the library finds
// further than this from the syzygy is not the syzygy's.
inline constexpr double MaxEclipseOffsetDays = 0.125;

// The eclipse at a syzygy (new moon: solar, full moon: lunar), if any.
std::optional<Eclipse> EclipseAtSyzygy(int64_t lunation, bool full);
// Whether some phase of it is seen from a place (remembered for Seoul's).
bool SeenFrom(int64_t lunation, bool full, const dates::Place& where);
// The civil day of the greatest phase of that eclipse, if any: from the
// syzygy's geometry where it leaves no doubt, else from the library search's
// own criteria where they leave none, else from the eclipse itself.
std::optional<int64_t> EclipseDayAtSyzygy(int64_t lunation, bool full);
// The civil day of a new (full false) or full moon: in the years whose
// spans come from estimates, from its estimate where the estimate's margin
// settles the day; else computed.
int64_t PhaseDayOf(int64_t lunation, bool full);

// Whether the eclipsed body stays so far below a place's horizon around an
// eclipse's greatest phase that no phase of it can be seen there (then
// SeenFrom is false without the library's local search); needs the library
// lock held.
bool BelowHorizonThroughout(double greatestUt, bool full, const dates::Place& where);
// The library's own answer, without that shortcut (for the tests).
bool SeenByLibraryForTesting(int64_t lunation, bool full, const dates::Place& where);

// Empties every cache; needs the library lock held.
void ClearCachesLocked();

// Bumped by every emptying of the caches, for the per-thread shortcuts.
// (Inline: every conversion of a date asks.)
inline std::atomic<uint64_t> CacheEpochCounter{1};
inline uint64_t CacheEpoch() { return CacheEpochCounter.load(); }

}  // namespace velmaro::precise::detail
