// The festivals (명절) of the lunar year that Korean wall calendars print, as
// day marks on the official calendar's lunar dates:
//   정월대보름 1-15, 삼짇날 3-3, 단오 5-5, 유두 6-15, 칠석 7-7, 백중 7-15,
//   중양절 9-9.
// Each falls in its month's ordinary (not leap) month: every lunar year has
// each ordinary month once and every month has days 1 to 29, so every year
// has each festival once; a leap month that repeats a festival's month does
// not repeat the festival. (동지 is a solar term, 설날 and 추석 public
// holidays: those layers name them.)
#include "almanac_days.h"

namespace velmaro {
namespace {

using namespace almanac;

constexpr std::string_view Kind = "festival";

struct Festival {
    const char* Name;
    int16_t Month;
    int16_t Day;
};

constexpr Festival Festivals[] = {
    {"정월대보름", 1, 15}, {"삼짇날", 3, 3}, {"단오", 5, 5}, {"유두", 6, 15},
    {"칠석", 7, 7},       {"백중", 7, 15}, {"중양절", 9, 9},
};

// Lunar year Year's festivals, in date order: all fall in civil year Year
// (its first month begins by February, its ninth ends by November).
std::vector<DatedMark> FestivalsOfYear(int32_t Year) {
    std::vector<DatedMark> Marks;
    for (const Festival& Day : Festivals) {
        for (const LunarMonthSpan& Month : PreciseModel().LunarMonths(Year, Day.Month, false))
            Marks.push_back(
                {dates::AddDays(Month.FirstDay, Day.Day - 1, OfficialDays), {Kind, Kind, Day.Name, std::nullopt, false}});
    }
    return Marks;
}

}  // namespace

const MarkKind& FestivalMarkKind() {
    static const MarkKind Kind_{Kind, Kind, "명절", true, &CoversOfficialYears, &YearlyMarksBetween<&FestivalsOfYear>,
                                MarkPlace::TermLine, MarkDefault::Precise};
    return Kind_;
}

}  // namespace velmaro
