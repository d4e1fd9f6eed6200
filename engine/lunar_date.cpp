// Gregorian to lunisolar conversion.
//
// A lunar month is the stretch of civil dates from the date of one computed
// new moon up to the day before the date of the next. It takes its number
// from the principal solar term (중기, the odd terms) whose date falls inside
// it; a month that holds none is a leap month. Around the turn of the year the
// number is checked against the preceding lunation, converted the same way.
// Everything is decided by comparing civil dates, never times of day.
#include "calendar_unit.h"
#include "checked.h"
#include "lunation.h"

namespace velmaro {

namespace {

// Principal term k (odd, 1..23) gives month (k - 1) div 2 + 1: 우수 month 1,
// 춘분 month 2, ..., 동지 month 11, 대한 month 12.
int16_t MonthOfPrincipalTerm(int k) { return checked::Narrow<int16_t>((k - 1) / 2 + 1, "lunar month"); }

bool OnOrAfter(int16_t month, int16_t day, int16_t refMonth, int16_t refDay) {
    return month == refMonth && day >= refDay;
}
bool Before(int16_t month, int16_t day, int16_t refMonth, int16_t refDay) {
    return month == refMonth && day < refDay;
}

void StepBackOneMonth(LunarDate& r) {
    if (--r.LunarMonth == 0) {
        r.LunarMonth = 12;
        r.LunarYear = checked::Sub<int32_t>(r.LunarYear, 1, "lunar year");
    }
}

}  // namespace

namespace detail {

void SolarToLunarWith(NewMoonsFunction newMoons, int32_t Year, int16_t Month, int16_t Day, LunarDate& Result) {
    // Only the new moons of the lunation matter here, not its full moon.
    Lunation lun;
    newMoons(Year, Month, Day, lun);
    const DateTime P{lun.PrevYear, lun.PrevMonth, lun.PrevDay, lun.PrevHour, lun.PrevMinute};
    const DateTime N{lun.NextYear, lun.NextMonth, lun.NextDay, lun.NextHour, lun.NextMinute};

    Result.LunarDay = checked::Narrow<int16_t>(
        checked::Add<int32_t>(DaysBetween(Year, Month, Day, P.Year, P.Month, P.Day), 1, "lunar day"), "lunar day");
    const int32_t between = DaysBetween(P.Year, P.Month, P.Day, N.Year, N.Month, N.Day);
    const int8_t length = checked::Narrow<int8_t>(between < 0 ? checked::Mul<int32_t>(between, -1, "lunation length")
                                                              : between,
                                                  "lunation length");
    if (length == 30) Result.BigMonth = true;
    if (length == 29) Result.BigMonth = false;

    // G: the principal term of the solar month that holds the new moon P;
    // G2: the principal term after it.
    TermGroup opening, G, nextOpening;
    SolarTermsOfMonth(P.Year, P.Month, P.Day, P.Hour, P.Minute, opening, G, nextOpening);
    const int k = G.Term;
    int u = k + 2;
    if (u > 24) u = 1;
    if (k < 0 || k > 24) checked::Fail("solar term index");
    int64_t toNext = int64_t(checked::Sub<int32_t>(TermMinutes[u], TermMinutes[k], "term minutes"));
    if (toNext < 0) toNext += MinutesPerYear;
    const DateTime G2 = MinutesBefore(DateTime{G.Year, G.Month, G.Day, G.Hour, G.Minute}, -toNext);

    // A principal term belongs to the lunation when its date is on or after
    // the date of P and before the date of N (years are not compared).
    if (OnOrAfter(G.Month, G.Day, P.Month, P.Day) || Before(G.Month, G.Day, N.Month, N.Day)) {
        Result.LunarMonth = MonthOfPrincipalTerm(k);
        Result.Leap = false;
    } else if (Before(G2.Month, G2.Day, N.Month, N.Day) || OnOrAfter(G2.Month, G2.Day, P.Month, P.Day)) {
        Result.LunarMonth = MonthOfPrincipalTerm(u);
        Result.Leap = false;
    } else if (P.Month < G2.Month && G2.Month < N.Month) {
        // A lunation from the end of January to early March with G2 in February.
        Result.LunarMonth = MonthOfPrincipalTerm(u);
        Result.Leap = false;
    } else {
        Result.LunarMonth = MonthOfPrincipalTerm(k);
        Result.Leap = true;
    }

    // A month 12 that begins in January belongs to the previous lunar year.
    Result.LunarYear = P.Year;
    if (Result.LunarMonth == 12 && P.Month == 1) Result.LunarYear = checked::Sub<int32_t>(P.Year, 1, "lunar year");

    // Around the turn of the year, check the number against the preceding
    // lunation, converted from a date two days before this new moon.
    const bool check = Result.LunarMonth < 6 || Result.LunarMonth == 12 || (Result.LunarMonth == 11 && Result.Leap);
    if (!check) return;
    const DateTime Q = MinutesBefore(P, 2880);
    LunarDate preceding;
    SolarToLunarWith(newMoons, Q.Year, Q.Month, Q.Day, preceding);
    const int16_t expected = Result.LunarMonth == 1 ? int16_t(12) : int16_t(Result.LunarMonth - 1);
    if (expected == preceding.LunarMonth) {
        Result.Leap = false;
    } else if (Result.Leap) {
        // A leap month follows the month whose number it repeats.
        if (Result.LunarMonth != preceding.LunarMonth) {
            StepBackOneMonth(Result);
            Result.Leap = false;
        }
    } else {
        if (Result.LunarMonth == preceding.LunarMonth)
            Result.Leap = true;
        else
            StepBackOneMonth(Result);
    }
}

}  // namespace detail

void SolarToLunar(int32_t Year, int16_t Month, int16_t Day, LunarDate& Result) {
    detail::SolarToLunarWith(detail::NewMoonsOfDate, Year, Month, Day, Result);
}

}  // namespace velmaro
