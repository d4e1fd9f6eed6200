// The moon's phases as day marks, at their minute on the official calendar:
// 합삭 (new moon) and 망 (full moon) from the official calendar's lunations.
// 상현 (first quarter) and 하현 (last quarter) join them as the rows of
// MoonPhasesOfLunation once the precise model gives their instants.
#include "almanac_days.h"

namespace velmaro {
namespace {

using namespace almanac;

constexpr std::string_view Kind = "moon";

DatedMark Phase(const dates::CivilDateTime& At, const char* Name) {
    return {dates::DateOf(At), {Kind, Kind, Name, At, false}};
}

// The phases of a lunation from its new moon up to (not including) the next
// new moon, in time order.
void MoonPhasesOfLunation(const LunationMoments& Moon, std::vector<DatedMark>& Marks) {
    Marks.push_back(Phase(Moon.NewMoon, "합삭"));
    Marks.push_back(Phase(Moon.FullMoon, "망"));
}

std::vector<DatedMark> MoonPhasesOfYear(int32_t Year) {
    std::vector<DatedMark> Marks;
    const CalendarModel& Official = PreciseModel();
    // From the lunation holding 1 January, one lunation after another.
    LunationMoments Moon = Official.LunationOfDate({Year, 1, 1});
    while (Moon.NewMoon.Year <= Year) {
        MoonPhasesOfLunation(Moon, Marks);
        const dates::CivilDate Next = dates::DateOf(Moon.NextNewMoon);
        if (Next.Year > Year || !InOfficialYears(Next.Year)) break;
        Moon = Official.LunationOfDate(Next);
    }
    std::erase_if(Marks, [Year](const DatedMark& Mark) { return Mark.Day.Year != Year; });
    return Marks;
}

}  // namespace

const MarkKind& MoonMarkKind() {
    static const MarkKind Kind_{Kind, Kind, "달", true, &CoversOfficialYears, &YearlyMarksBetween<&MoonPhasesOfYear>,
                                MarkPlace::OwnLine, MarkDefault::OnRequest};
    return Kind_;
}

}  // namespace velmaro
