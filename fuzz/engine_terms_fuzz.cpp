// Fuzz target: sexagenary names and solar terms. Whatever the date-time,
// a call either ends with CalendarRangeError or gives indices within the name
// tables and terms that frame the instant at their fixed offsets from the
// Ipchun that opens its solar year; a real date-time of an accepted year (or
// a neighbour) never ends with an error.
#include <string>

#include "calendar_arguments.h"
#include "fuzz_target.h"

namespace velmaro::fuzz {
namespace {

std::string Describe(const DateTime& At) {
    return std::to_string(At.Year) + "-" + std::to_string(At.Month) + "-" + std::to_string(At.Day) + " " +
           std::to_string(At.Hour) + ":" + std::to_string(At.Minute);
}

// Solar years lie end to end from the epoch; an instant at an Ipchun belongs
// to the year that it opens.
struct SolarPlace {
    int64_t YearsBeforeEpoch;  // the engine's year count
    int64_t Position;          // minutes since the opening Ipchun, 0..525948
    int SolarMonth;            // 0 for the 寅 month
};

SolarPlace PlaceOf(const DateTime& At) {
    const Int128 SinceEpoch = CountedMinute(At.Year, At.Month, At.Day, At.Hour, At.Minute) - MinuteOf(Epoch);
    const auto Years = static_cast<int64_t>(SinceEpoch >= 0 ? SinceEpoch / MinutesPerYear
                                                           : -((-SinceEpoch + MinutesPerYear - 1) / MinutesPerYear));
    SolarPlace Place{-Years, static_cast<int64_t>(SinceEpoch - Int128{Years} * MinutesPerYear), 0};
    while (TermMinutes[2 * Place.SolarMonth + 2] <= Place.Position) ++Place.SolarMonth;
    return Place;
}

void FuzzGanzhi(FuzzInput& In, Shape Form) {
    const DateTime At = ReadDateTime(In, Form);
    Ganzhi Names;
    const bool Returned = Returns([&] { GanzhiOfDate(At.Year, At.Month, At.Day, At.Hour, At.Minute, Names); });
    const std::string What = "GanzhiOfDate " + Describe(At);
    Check(Returned || Form != Shape::Real, What + " failed for a real date of the accepted years");
    if (!Returned) return;

    const auto InCycle = [](int Index) { return Index >= 0 && Index <= 59; };
    Check(InCycle(Names.YearIndex) && InCycle(Names.MonthIndex) && InCycle(Names.DayIndex) &&
              InCycle(Names.HourIndex),
          What + " gave an index outside the cycle of sixty");

    // Solar year 1996 is 丙子 (12); each solar month adds one to the name of
    // the 寅 month, whose stem follows from the year's stem.
    const SolarPlace Place = PlaceOf(At);
    Check(Names.YearCount == Place.YearsBeforeEpoch, What + " gave year count " + std::to_string(Names.YearCount));
    Check(Names.YearIndex == FloorMod(12 - Place.YearsBeforeEpoch, 60), What + " gave the wrong year name");
    Check(Names.MonthIndex % 12 == (Place.SolarMonth + 2) % 12 &&
              Names.MonthIndex % 10 == (Names.YearIndex % 10 % 5 * 2 + 2 + Place.SolarMonth) % 10,
          What + " gave the wrong month name");

    // The day and the double hour are named for real date-times only.
    if (!IsRealDateTime(At)) return;
    const bool AfterHalfPastEleven = At.Hour == 23 && At.Minute >= 30;
    const int64_t Days = CountedDay(At.Year, At.Month, At.Day) - CalendarDay(1996, 2, 4);
    Check(Names.DayIndex == FloorMod(7 + Days + (AfterHalfPastEleven ? 1 : 0), 60), What + " gave the wrong day name");
    const int64_t Branch = FloorMod(FloorDiv(At.Hour * 60 + At.Minute + 30, 120), 12);
    Check(Names.HourIndex % 12 == Branch && Names.HourIndex % 10 == (Names.DayIndex % 10 % 5 * 2 + Branch) % 10,
          What + " gave the wrong hour name");
}

void FuzzSolarTerms(FuzzInput& In, Shape Form) {
    const DateTime At = ReadDateTime(In, Form);
    TermGroup Groups[3];
    const bool Returned = Returns([&] {
        SolarTermsOfMonth(At.Year, At.Month, At.Day, At.Hour, At.Minute, Groups[0], Groups[1], Groups[2]);
    });
    const std::string What = "SolarTermsOfMonth " + Describe(At);
    Check(Returned || Form != Shape::Real, What + " failed for a real date of the accepted years");
    if (!Returned) return;

    const SolarPlace Place = PlaceOf(At);
    const Int128 OpeningIpchun = CountedMinute(At.Year, At.Month, At.Day, At.Hour, At.Minute) - Place.Position;
    for (int j = 0; j < 3; ++j) {
        const TermGroup& Group = Groups[j];
        const DateTime When{Group.Year, Group.Month, Group.Day, Group.Hour, Group.Minute};
        const std::string Which = What + " group " + std::to_string(j + 1);
        Check(Group.Term == 2 * Place.SolarMonth + j, Which + " has term " + std::to_string(Group.Term));
        Check(IsRealDateTime(When), Which + " is the unreal " + Describe(When));
        Check(MinuteOf(When) == OpeningIpchun + TermMinutes[Group.Term], Which + " is at " + Describe(When));
    }
}

void Run(FuzzInput& In) {
    const uint8_t Operation = In.Byte();
    const Shape Form = ReadShape(In);
    if (Operation % 2 == 0) {
        FuzzGanzhi(In, Form);
    } else {
        FuzzSolarTerms(In, Form);
    }
}

}  // namespace
}  // namespace velmaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    return velmaro::fuzz::RunTarget(Data, Size, velmaro::fuzz::Run);
}
