// The official months of the lunar years 1391-1899: the months the Korea
// Astronomy and Space Science Institute publishes for them, compiled in from
// official_months.tsv (checked by official_months.cmake at build time).
//
// The calendars in use before 1900 (mean solar terms for the leap month until
// the reform of 1653, the astronomers' own tables and their errors near
// midnight) cannot be recomputed by today's rules, so for those years the
// engine takes the months from the table: their first days, numbers, leap
// months and lengths. New and full moons and solar terms stay computed; an
// official month may begin a day before or after its computed new moon.
#pragma once

#include <cstdint>
#include <functional>

#include "store.h"

namespace velmaro::precise::detail {

inline constexpr int32_t FirstOfficialYear = 1391;
inline constexpr int32_t LastOfficialYear = 1899;

// Day numbers (days from 1970-01-01) of lunar 1391-01-01 and of the day after
// the last day of lunar 1899, where the computed months end and begin again.
extern const int64_t OfficialFirstDay;
extern const int64_t OfficialEndDay;
extern const int OfficialMonthCount;

// A lunar year's word: bits 0..12 its months in order (1 = 30 days), bits
// 13..16 the number its leap month repeats (0: none). Years FirstOfficialYear
// to LastOfficialYear only.
uint32_t OfficialYearWord(int32_t lunarYear);

// The span of a solstice year with the official months in place of the
// computed ones wherever the table holds (from OfficialFirstDay to
// OfficialEndDay). Within the table's years a span runs from the official
// month 11 of its year to that of the next year. NewMoonUt gives the computed
// new moon of a lunation; without it (a span of days alone) the span has no
// instants. A span outside the table's years comes back as it is. Throws
// EphemerisError when the computed months do not meet the table at its two
// ends.
Span WithOfficialMonths(Span computed, const std::function<double(int64_t)>& NewMoonUt);

}  // namespace velmaro::precise::detail
