// The days without 손 (손없는 날) as day marks: the lunar days 9, 10, 19, 20,
// 29 and 30 of every month, leap months too, on the official calendar. By the
// folk belief 손, a spirit that wanders the four quarters on the other days,
// rests in heaven on these, so people move house and marry on them.
#include "almanac_days.h"

namespace velmaro {
namespace {

using namespace almanac;

constexpr std::string_view Kind = "son";

bool WithoutSon(int LunarDay) { return LunarDay % 10 == 9 || LunarDay % 10 == 0; }

std::vector<DatedMark> SonDaysOfYear(int32_t Year) {
    std::vector<DatedMark> Marks;
    const CalendarModel& Official = PreciseModel();
    const dates::CivilDate Last{Year, 12, 31};
    dates::CivilDate Day{Year, 1, 1};
    // The lunar date of the first day, counted on to each month's end.
    LunisolarDate Lunar = Official.SolarToLunar(Day);
    for (;;) {
        if (WithoutSon(Lunar.LunarDay)) Marks.push_back({Day, {Kind, Kind, "손없는 날", std::nullopt, false}});
        if (Day == Last) break;
        Day = dates::AddDays(Day, 1, OfficialDays);
        if (++Lunar.LunarDay > (Lunar.BigMonth ? 30 : 29)) Lunar = Official.SolarToLunar(Day);
    }
    return Marks;
}

}  // namespace

const MarkKind& SonMarkKind() {
    static const MarkKind Kind_{Kind, Kind, "택일", true, &CoversOfficialYears, &YearlyMarksBetween<&SonDaysOfYear>,
                                MarkPlace::BesideNumber, MarkDefault::Precise, "·"};
    return Kind_;
}

}  // namespace velmaro
