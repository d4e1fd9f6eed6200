// New moon, full moon and eclipse values.
//
// There are no phase tables: every call steps the elongation afresh in days,
// then hours, then minutes. Each stage tests before it steps, and after each
// step the elongation is computed again at the new day count.
#include "lunation.h"

#include "checked.h"

namespace velmaro {
namespace detail {

namespace {

constexpr Extended ZoneOffsetDays = 0.375L;  // local time is Universal Time plus 9 hours

Sample Step(Sample s, Extended step) {
    s.t = s.t + step;
    s.E = MoonSunElongation(s.t);
    return s;
}

}  // namespace

// The elongation can gain up to about 13.5 degrees in a day, as much as the
// margins of the day stages below. A day step that carries the elongation
// across 0/360 would skip the whole new moon and run on through the next
// lunation; such a step is taken back and the day stage ends there, so the
// hour and minute stages find the conjunction that lies just ahead.

Sample PreviousNewMoon(Sample s) {
    while (s.E > 13.5L) {
        const Sample next = Step(s, -DayStep);
        if (next.E > s.E) break;  // wrapped past 0 going back
        s = next;
    }
    while (s.E > 1) s = Step(s, -HourStep);
    while (s.E < 359.99L) s = Step(s, -MinuteStep);
    return s;
}

Sample NextNewMoon(Sample s, Extended dayLimit) {
    while (s.E < dayLimit) {
        const Sample next = Step(s, DayStep);
        if (next.E < s.E) break;  // wrapped past 360 going forward
        s = next;
    }
    while (s.E < 359) s = Step(s, HourStep);
    while (s.E > 0.01L) s = Step(s, MinuteStep);
    return s;
}

Sample FullMoon(Sample s) {
    while (s.E < 166.5L) s = Step(s, DayStep);
    while (s.E < 179) s = Step(s, HourStep);
    while (s.E < 179.99L) s = Step(s, MinuteStep);
    return s;
}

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

void LunationOfDate(int32_t Year, int16_t Month, int16_t Day, Lunation& Result) {
    using namespace detail;
    const Extended t0 = DayCountOf(Year, Month, Day);
    const Sample start{t0, MoonSunElongation(t0)};

    const Sample prev = PreviousNewMoon(start);
    SetPrev(Result, LocalTimeOfDayCount(prev.t), MoonNodeDistance(prev.t));

    const Sample next = NextNewMoon(start, 346.5L);
    SetNext(Result, LocalTimeOfDayCount(next.t), MoonNodeDistance(next.t));

    // A new moon later on the given date (after 09:00) begins the lunation
    // that holds the date; only month and day are compared, since the next
    // new moon lies less than a month ahead.
    if (Result.NextMonth == Month && Result.NextDay == Day) {
        SetPrev(Result, DateTime{Result.NextYear, Result.NextMonth, Result.NextDay, Result.NextHour, Result.NextMinute},
                Result.NextNode);
        const Sample following = NextNewMoon(next, 347);
        SetNext(Result, LocalTimeOfDayCount(following.t), MoonNodeDistance(following.t));
    }

    // The full moon is searched from 09:00 twelve days after the new moon's date.
    const Extended tf = static_cast<Extended>(
        checked::Add<int32_t>(DaysBetween(Result.PrevYear, Result.PrevMonth, Result.PrevDay, 1995, 12, 31), 12,
                              "day count"));
    const Sample full = FullMoon(Sample{tf, MoonSunElongation(tf)});
    SetFull(Result, LocalTimeOfDayCount(full.t), MoonNodeDistance(full.t));
}

}  // namespace velmaro
