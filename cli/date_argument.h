// Reading years, months and dates typed on the command line.
//
// A date is YEAR-MONTH-DAY, the year in the calendar's astronomical numbering
// with an optional sign: 2024-02-10, -44-3-15, +327400-12-31. Every mistake
// throws UsageError with a message naming the text and what is wrong with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar_model.h"
#include "civil_date.h"
#include "model_option.h"
#include "text.h"

namespace velmaro::cli {

// A lunisolar date as typed: month 1-12 and day 1-30, with the leap flag.
struct LunarQuery {
    int32_t Year = 0;
    int16_t Month = 0;
    int16_t Day = 0;
    bool Leap = false;
    friend bool operator==(const LunarQuery&, const LunarQuery&) = default;
};

// "the accepted years -327290 to 327400", "the precise model's years -2999 to
// 2999": the years a model computes, as the messages name them.
std::string YearsText(const CalendarModel& Model);

// Refuses a year outside the model's years (the precise model computes fewer
// than the classic one accepts) with a UsageError: What ("year 3000", "date
// 3000-1-1") "is outside the precise model's years -2999 to 2999".
void CheckYearOf(const CalendarModel& Model, int32_t Year, std::string_view What);

// The same for the lunar year of a lunisolar date: the lunar years of the
// model's days, which begin with the year before its first year (the first
// days of January lie in that year's last month). Whether the date itself
// falls within the model's years is the search's to say.
void CheckLunarYearOf(const CalendarModel& Model, int32_t LunarYear, std::string_view What);

// The accepted years: those some model computes (AcceptedYears()), the
// widest range a year typed may have before its model is known.
struct YearRange {
    int32_t First = 0;
    int32_t Last = 0;
};
const YearRange& AcceptedYears();

// An accepted year, optionally signed.
int32_t ParseYear(std::string_view Text);

// A month 1-12.
int16_t ParseMonth(std::string_view Text);

// A Gregorian date of an accepted year whose day exists in its month, in the
// calendar of the model requested for its year (CalendarForYear): 0-02-29
// is a day of the precise model's calendar, not of the classic one's.
dates::CivilDate ParseCivilDate(std::string_view Text, ModelRequest Request);

// A Julian date (--julian) of an accepted year whose day exists in its Julian
// month, as the date of the same day in the calendar of the model requested
// for its year; a date whose Gregorian year is outside the accepted years is
// refused as such.
dates::CivilDate ParseJulianDate(std::string_view Text, ModelRequest Request);

// The Julian date of a date of Model's calendar.
dates::CivilDate JulianOf(const dates::CivilDate& Day, const CalendarModel& Model);

// The date ParseCivilDate reads, without allocating and without the message:
// nothing where ParseCivilDate throws. For reading many dates quickly.
std::optional<dates::CivilDate> ReadCivilDate(std::string_view Text, ModelRequest Request) noexcept;

// A lunisolar date of an accepted lunar year (or the year before the first,
// whose last month holds the first accepted days) with month 1-12 and day 1-30;
// whether that month has the day (or the year that leap month) is left to
// the search.
LunarQuery ParseLunarDate(std::string_view Text, bool Leap);

}  // namespace velmaro::cli
