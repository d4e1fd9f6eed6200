#include "plain_stepping.h"

using namespace velmaro;
using namespace velmaro::detail;

namespace plain {

namespace {

Sample Step(Sample s, Extended step) {
    s.t = s.t + step;
    s.E = MoonSunElongation(s.t);
    return s;
}

// A day step that wraps the elongation past 0/360 is taken back and ends the
// day stage (it would skip a new moon).
Sample PreviousNewMoon(Sample s) {
    while (s.E > PrevNewMoonDayLimit) {
        const Sample next = Step(s, -DayStep);
        if (next.E > s.E) break;
        s = next;
    }
    while (s.E > PrevNewMoonHourLimit) s = Step(s, -HourStep);
    while (s.E < PrevNewMoonMinuteLimit) s = Step(s, -MinuteStep);
    return s;
}

Sample NextNewMoon(Sample s, Extended dayLimit) {
    while (s.E < dayLimit) {
        const Sample next = Step(s, DayStep);
        if (next.E < s.E) break;
        s = next;
    }
    while (s.E < NextNewMoonHourLimit) s = Step(s, HourStep);
    while (s.E > NextNewMoonMinuteLimit) s = Step(s, MinuteStep);
    return s;
}

Sample FullMoon(Sample s) {
    while (s.E < FullMoonDayLimit) s = Step(s, DayStep);
    while (s.E < FullMoonHourLimit) s = Step(s, HourStep);
    while (s.E < FullMoonMinuteLimit) s = Step(s, MinuteStep);
    return s;
}

Sample Evaluate(Extended t) { return {t, MoonSunElongation(t)}; }
Extended NodeDistanceAt(const Sample& s) { return MoonNodeDistance(s.t); }

}  // namespace

const Searches Stepping{Evaluate, NodeDistanceAt, PreviousNewMoon, NextNewMoon, FullMoon};

void LunationOfDate(int32_t Year, int16_t Month, int16_t Day, Lunation& Result) {
    LunationOfDateWith(Stepping, Year, Month, Day, Result);
}

void SolarToLunar(int32_t Year, int16_t Month, int16_t Day, LunarDate& Result) {
    SolarToLunarWith(
        [](int32_t Y, int16_t M, int16_t D, Lunation& R) { NewMoonsOfDateWith(Stepping, Y, M, D, R); }, Year, Month,
        Day, Result);
}

}  // namespace plain
