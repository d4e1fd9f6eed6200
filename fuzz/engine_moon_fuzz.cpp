// Fuzz target: the sun and moon, the lunation search and the lunisolar date.
// Any day count or date either ends with CalendarRangeError or gives angles
// in their ranges, a lunation that holds the date with its new and full moons
// where the elongation says they are, and a lunar date that agrees with that
// lunation; real dates of the accepted years (and neighbours) never fail.
#include <cmath>
#include <string>

#include "calendar_arguments.h"
#include "fuzz_target.h"

namespace velmaro::fuzz {
namespace {

std::string Describe(const DateTime& At) {
    return std::to_string(At.Year) + "-" + std::to_string(At.Month) + "-" + std::to_string(At.Day) + " " +
           std::to_string(At.Hour) + ":" + std::to_string(At.Minute);
}

std::string Describe(Extended Value) {
    char Text[64];
    std::snprintf(Text, sizeof Text, "%.21Lg", Value);
    return Text;
}

// A whole day count is 09:00 local time (UT+9) on the date that many days
// after 1995-12-31.
Extended DayCountOf(const DateTime& At) {
    const Int128 Minutes = MinuteOf(At) - CountedMinute(1995, 12, 31, 9, 0);
    return static_cast<Extended>(static_cast<int64_t>(Minutes)) / 1440;
}

// How far an angle lies from a target angle around the circle.
Extended Separation(Extended Angle, Extended Target) {
    const Extended Distance = std::fabs(std::fmod(Angle - Target + 720, 360));
    return Distance > 180 ? 360 - Distance : Distance;
}

// The moon outruns the sun by at most 13.6 degrees a day: a date-time given
// to the minute, found with steps a little shorter than hours and minutes,
// lies within 0.05 degrees of the exact phase.
constexpr Extended PhaseTolerance = 0.05L;

void FuzzNormalize(FuzzInput& In, Shape Form) {
    const Extended Angle = Form == Shape::Raw ? In.Extended() : ReadDayCount(In, Form) * 13;
    Extended Result = 0;
    const bool Returned = Returns([&] { Result = NormalizeDegrees(Angle); });
    const std::string What = "NormalizeDegrees(" + Describe(Angle) + ")";
    if (std::isfinite(Angle) && std::fabs(Angle) < 9e18L) Check(Returned, What + " failed");
    if (!Returned) return;
    Check(Result >= 0 && Result < 360, What + " gave " + Describe(Result));
    const Extended Tolerance = 1e-15L * std::fmax(1, std::fabs(Angle));
    Check(Separation(Result, std::fmod(Angle, 360)) <= Tolerance, What + " gave " + Describe(Result));
}

void FuzzSunMoon(FuzzInput& In, Shape Form) {
    const Extended Days = ReadDayCount(In, Form);
    Extended Elongation = 0;
    Extended Node = 0;
    const bool Returned = Returns([&] {
        Elongation = MoonSunElongation(Days);
        Node = MoonNodeDistance(Days);
    });
    const std::string What = "the sun and moon at day count " + Describe(Days);
    Check(Returned || Form != Shape::Real, What + " failed");
    if (!Returned) return;
    Check(Elongation >= 0 && Elongation < 360, What + ": elongation " + Describe(Elongation));
    Check(Node > -90 && Node <= 90, What + ": node distance " + Describe(Node));
}

void CheckLunation(const DateTime& Date, const Lunation& Moon, const std::string& What) {
    const DateTime Prev{Moon.PrevYear, Moon.PrevMonth, Moon.PrevDay, Moon.PrevHour, Moon.PrevMinute};
    const DateTime Full{Moon.FullYear, Moon.FullMonth, Moon.FullDay, Moon.FullHour, Moon.FullMinute};
    const DateTime Next{Moon.NextYear, Moon.NextMonth, Moon.NextDay, Moon.NextHour, Moon.NextMinute};
    const std::string Moons = What + ": new moon " + Describe(Prev) + ", full moon " + Describe(Full) +
                              ", next new moon " + Describe(Next);
    Check(IsRealDateTime(Prev) && IsRealDateTime(Full) && IsRealDateTime(Next), Moons + " are not all real");

    // The lunation holds the date: it begins on or before it and the next
    // one begins after it. A date given with fields past their ranges is
    // counted on to a real one, but the rule for a new moon later on the
    // same day compares the fields as given, so the next new moon may fall
    // on that day.
    const int64_t Day = CountedDay(Date.Year, Date.Month, Date.Day);
    const int64_t NextDay = CalendarDay(Next.Year, Next.Month, Next.Day);
    Check(CalendarDay(Prev.Year, Prev.Month, Prev.Day) <= Day &&
              (Day < NextDay || (Day == NextDay && !IsRealDate(Date.Year, Date.Month, Date.Day))),
          Moons + " do not hold the date");
    Check(MinuteOf(Prev) < MinuteOf(Full) && MinuteOf(Full) < MinuteOf(Next), Moons + " are out of order");
    const auto Length = static_cast<int64_t>(MinuteOf(Next) - MinuteOf(Prev));
    Check(Length > 29 * 1440 && Length < 30 * 1440, Moons + ": a lunation of " + std::to_string(Length) + " minutes");

    Check(Separation(MoonSunElongation(DayCountOf(Prev)), 0) < PhaseTolerance, Moons + ": no new moon at the first");
    Check(Separation(MoonSunElongation(DayCountOf(Next)), 0) < PhaseTolerance, Moons + ": no new moon at the last");
    Check(Separation(MoonSunElongation(DayCountOf(Full)), 180) < PhaseTolerance, Moons + ": no full moon");
    for (const Extended Node : {Moon.PrevNode, Moon.FullNode, Moon.NextNode}) {
        Check(Node > -90 && Node <= 90, Moons + ": node value " + Describe(Node));
    }
}

void FuzzLunation(FuzzInput& In, Shape Form, bool Lunar) {
    const DateTime At = ReadDateTime(In, Form);
    const DateTime Date{At.Year, At.Month, At.Day, 0, 0};
    Lunation Moon;
    LunarDate Result;
    const bool Returned = Returns([&] {
        if (Lunar) SolarToLunar(Date.Year, Date.Month, Date.Day, Result);
        LunationOfDate(Date.Year, Date.Month, Date.Day, Moon);
    });
    const std::string What = (Lunar ? "SolarToLunar " : "LunationOfDate ") + Describe(Date);
    Check(Returned || Form != Shape::Real, What + " failed for a real date of the accepted years");
    if (!Returned) return;
    CheckLunation(Date, Moon, What);
    if (!Lunar) return;

    // The lunar month is the lunation: its first day is the date of the new
    // moon, its length the days to the next one.
    const std::string Lunisolar = What + " gave " + std::to_string(Result.LunarYear) + "/" +
                                  (Result.Leap ? "leap " : "") + std::to_string(Result.LunarMonth) + "/" +
                                  std::to_string(Result.LunarDay) + (Result.BigMonth ? " big" : " small");
    const int64_t First = CalendarDay(Moon.PrevYear, Moon.PrevMonth, Moon.PrevDay);
    const int64_t Length = CalendarDay(Moon.NextYear, Moon.NextMonth, Moon.NextDay) - First;
    Check(Result.LunarMonth >= 1 && Result.LunarMonth <= 12, Lunisolar);
    Check(Result.LunarDay == CountedDay(Date.Year, Date.Month, Date.Day) - First + 1, Lunisolar);
    Check((Length == 29 && !Result.BigMonth) || (Length == 30 && Result.BigMonth), Lunisolar);
    Check(Result.LunarYear == Moon.PrevYear || Result.LunarYear == int64_t{Moon.PrevYear} - 1, Lunisolar);
}

void Run(FuzzInput& In) {
    const uint8_t Operation = In.Byte();
    const Shape Form = ReadShape(In);
    switch (Operation % 4) {
        case 0: FuzzNormalize(In, Form); break;
        case 1: FuzzSunMoon(In, Form); break;
        case 2: FuzzLunation(In, Form, false); break;
        default: FuzzLunation(In, Form, true); break;
    }
}

}  // namespace
}  // namespace velmaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    return velmaro::fuzz::RunTarget(Data, Size, velmaro::fuzz::Run);
}
