// New moon, full moon and eclipse values.
//
// There are no phase tables: every call searches the elongation afresh, in
// days, then hours, then minutes (the searches are in lunation_search.cpp).
#include "lunation.h"

#include "checked.h"

namespace velmaro {
namespace detail {

namespace {

constexpr Extended ZoneOffsetDays = 0.375L;  // local time is Universal Time plus 9 hours

}  // namespace

DateTime LocalTimeOfDayCount(Extended t) {
    const Extended minutes = (t + ZoneOffsetDays) * 1440;
    const int64_t m = checked::TruncateToInt64(minutes, "minute of a day count");
    return MinutesBefore(DateTime{1995, 12, 31, 0, 0}, checked::Mul<int64_t>(m, -1, "minute of a day count"));
}

}  // namespace detail

namespace {

// A whole day count stands for 09:00 local time on its date.
Extended DayCountOf(int32_t Year, int16_t Month, int16_t Day) {
    return static_cast<Extended>(DaysBetween(Year, Month, Day, 1995, 12, 31));
}

void SetPrev(Lunation& r, const DateTime& at, Extended node) {
    r.PrevYear = at.Year, r.PrevMonth = at.Month, r.PrevDay = at.Day, r.PrevHour = at.Hour, r.PrevMinute = at.Minute;
    r.PrevNode = node;
}
void SetFull(Lunation& r, const DateTime& at, Extended node) {
    r.FullYear = at.Year, r.FullMonth = at.Month, r.FullDay = at.Day, r.FullHour = at.Hour, r.FullMinute = at.Minute;
    r.FullNode = node;
}
void SetNext(Lunation& r, const DateTime& at, Extended node) {
    r.NextYear = at.Year, r.NextMonth = at.Month, r.NextDay = at.Day, r.NextHour = at.Hour, r.NextMinute = at.Minute;
    r.NextNode = node;
}

}  // namespace

namespace detail {

void NewMoonsOfDateWith(const Searches& searches, int32_t Year, int16_t Month, int16_t Day, Lunation& Result) {
    const Extended t0 = DayCountOf(Year, Month, Day);
    const Sample start = searches.Evaluate(t0);

    const Sample prev = searches.PreviousNewMoon(start);
    SetPrev(Result, LocalTimeOfDayCount(prev.t), searches.NodeDistanceAt(prev));

    const Sample next = searches.NextNewMoon(start, NextNewMoonDayLimit);
    SetNext(Result, LocalTimeOfDayCount(next.t), searches.NodeDistanceAt(next));

    // A new moon later on the given date (after 09:00) begins the lunation
    // that holds the date; only month and day are compared, since the next
    // new moon lies less than a month ahead.
    if (Result.NextMonth == Month && Result.NextDay == Day) {
        SetPrev(Result, DateTime{Result.NextYear, Result.NextMonth, Result.NextDay, Result.NextHour, Result.NextMinute},
                Result.NextNode);
        const Sample following = searches.NextNewMoon(next, FollowingNewMoonDayLimit);
        SetNext(Result, LocalTimeOfDayCount(following.t), searches.NodeDistanceAt(following));
    }
}

void LunationOfDateWith(const Searches& searches, int32_t Year, int16_t Month, int16_t Day, Lunation& Result) {
    NewMoonsOfDateWith(searches, Year, Month, Day, Result);

    // The full moon is searched from 09:00 twelve days after the new moon's date.
    const Extended tf = static_cast<Extended>(
        checked::Add<int32_t>(DaysBetween(Result.PrevYear, Result.PrevMonth, Result.PrevDay, 1995, 12, 31), 12,
                              "day count"));
    const Sample full = searches.FullMoon(searches.Evaluate(tf));
    SetFull(Result, LocalTimeOfDayCount(full.t), searches.NodeDistanceAt(full));
}

}  // namespace detail

void LunationOfDate(int32_t Year, int16_t Month, int16_t Day, Lunation& Result) {
    detail::LunationOfDateWith(detail::FastSearches, Year, Month, Day, Result);
}

void detail::NewMoonsOfDate(int32_t Year, int16_t Month, int16_t Day, Lunation& Result) {
    detail::NewMoonsOfDateWith(detail::FastSearches, Year, Month, Day, Result);
}

}  // namespace velmaro
