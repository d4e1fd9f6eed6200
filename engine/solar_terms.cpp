// Solar terms and sexagenary names.
//
// Every solar year is 525949 minutes long and holds its 24 terms at the same
// minute offsets from the Ipchun that opens it; the solar years are laid end
// to end in both directions from the Ipchun of 1996-02-04 22:08. No position
// of the sun is computed here.
#include "calendar_unit.h"
#include "checked.h"

namespace velmaro {

const int32_t TermMinutes[25] = {0,      21355,  42843,  64498,  86335,  108366, 130578, 152958, 175471,
                                 198077, 220728, 243370, 265955, 288432, 310767, 332928, 354903, 376685,
                                 398290, 419736, 441060, 462295, 483493, 504693, 525949};

namespace {

struct SolarPosition {
    int64_t MinutesToEpoch;  // from the instant to the epoch: positive before it
    int64_t Position;        // minutes since the last Ipchun at or before the instant, 0..525948
    int SolarMonth;          // 0..11; month i runs from term 2i to term 2i+2
};

SolarPosition PositionInSolarYear(int32_t Year, int16_t Month, int16_t Day, int16_t Hour, int16_t Minute) {
    SolarPosition s;
    s.MinutesToEpoch = MinutesBetween(EpochYear, EpochMonth, EpochDay, EpochHour, EpochMinute, Year, Month, Day,
                                      Hour, Minute);
    const int64_t r = s.MinutesToEpoch % MinutesPerYear;
    s.Position = MinutesPerYear - r;
    if (s.Position >= MinutesPerYear) s.Position -= MinutesPerYear;
    s.SolarMonth = 0;
    while (!(TermMinutes[2 * s.SolarMonth] <= s.Position && s.Position < TermMinutes[2 * s.SolarMonth + 2]))
        ++s.SolarMonth;
    return s;
}

// The sexagenary index c mod 60 of a cycle that counts from 'first', computed
// from a remainder with the sign of the dividend and brought into 0..59.
int32_t CycleIndex(int32_t first, int32_t count) {
    int32_t v = first + count % 60;
    if (v < 0) v += 60;
    if (v > 59) v -= 60;
    return v;
}

// Branch of the double hour: each double hour begins at half past an odd hour
// (子 from 23:30 to 01:29). Returns true in 'nextDay' from 23:30 on, when the
// sexagenary day has already moved on.
int DoubleHour(int16_t Hour, int16_t Minute, bool& nextDay) {
    const int64_t halfHoursShifted = int64_t(Hour) * 60 + Minute + 30;
    int64_t k = halfHoursShifted / 120;
    if (halfHoursShifted < 0 && halfHoursShifted % 120 != 0) --k;
    nextDay = Hour == 23 && Minute >= 30;
    return int(checked::CyclicIndex<int64_t>(k, 12));
}

}  // namespace

int8_t SexagenaryYearIndex(int32_t YearCount) {
    // Solar year 1996 is 丙子 (12).
    return checked::Narrow<int8_t>(CycleIndex(12, -(YearCount % 60)), "year index");
}

int8_t SexagenaryMonthIndex(int8_t YearIndex, int16_t SolarMonth) {
    if (YearIndex < 0 || YearIndex > 59 || SolarMonth < 0 || SolarMonth > 11) checked::Fail("solar month");
    // The year's stem fixes the stem of its first (寅) month.
    int32_t monthIndex = (YearIndex % 10 % 5) * 12 + 2 + SolarMonth;
    if (monthIndex > 59) monthIndex -= 60;
    return checked::Narrow<int8_t>(monthIndex, "month index");
}

void GanzhiOfDate(int32_t Year, int16_t Month, int16_t Day, int16_t Hour, int16_t Minute, Ganzhi& Result) {
    const SolarPosition s = PositionInSolarYear(Year, Month, Day, Hour, Minute);

    // The distance from the Ipchun that opens the instant's solar year to the
    // epoch is a whole number of solar years: an instant exactly at an Ipchun
    // belongs to the year that Ipchun opens.
    const int32_t c = checked::Narrow<int32_t>(
        checked::Add<int64_t>(s.MinutesToEpoch, s.Position, "solar year count") / MinutesPerYear, "solar year count");
    const int8_t yearIndex = SexagenaryYearIndex(c);
    const int8_t monthIndex = SexagenaryMonthIndex(yearIndex, static_cast<int16_t>(s.SolarMonth));

    // 1996-02-04 is 辛未 (7); the day name changes at 23:30.
    const int32_t days = DaysBetween(Year, Month, Day, EpochYear, EpochMonth, EpochDay);
    int32_t dayIndex = CycleIndex(7, days % 60);
    bool nextDay = false;
    const int branch = DoubleHour(Hour, Minute, nextDay);
    if (nextDay && ++dayIndex == 60) dayIndex = 0;
    const int32_t hourIndex = branch + (dayIndex % 10 % 5) * 12;

    Result.YearCount = c;
    Result.YearIndex = yearIndex;
    Result.MonthIndex = monthIndex;
    Result.DayIndex = checked::Narrow<int8_t>(dayIndex, "day index");
    Result.HourIndex = checked::Narrow<int8_t>(hourIndex, "hour index");
}

void SolarTermsOfMonth(int32_t Year, int16_t Month, int16_t Day, int16_t Hour, int16_t Minute,
                       TermGroup& Opening, TermGroup& Middle, TermGroup& NextOpening) {
    Ganzhi g;
    GanzhiOfDate(Year, Month, Day, Hour, Minute, g);
    int k = g.MonthIndex % 12 - 2;  // the solar month, 0 for the 寅 month
    if (k < 0) k += 12;
    const SolarPosition s = PositionInSolarYear(Year, Month, Day, Hour, Minute);

    // All three terms are offsets from the same Ipchun, the one that opens
    // the instant's solar year; for the last solar month the third is the
    // next Ipchun (term 24).
    TermGroup* groups[3] = {&Opening, &Middle, &NextOpening};
    for (int j = 0; j < 3; ++j) {
        const int t = 2 * k + j;
        if (t < 0 || t > 24) checked::Fail("solar term index");
        const int64_t count = checked::Add<int64_t>(s.Position - TermMinutes[t], s.MinutesToEpoch, "term minutes");
        TermGroup& out = *groups[j];
        out.Term = checked::Narrow<int16_t>(t, "solar term index");
        MinutesBefore(EpochYear, EpochMonth, EpochDay, count, EpochHour, EpochMinute, out.Year, out.Month, out.Day,
                      out.Hour, out.Minute);
    }
}

}  // namespace velmaro
