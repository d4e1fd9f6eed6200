// The 24 solar terms as day marks, at their minute on the official calendar
// with the Sun's apparent longitude they are defined by, (315 + 15 i) mod 360
// for term i (0 입춘 .. 23 대한): what the almanac lists and an iCalendar
// export needs. The sheet names the terms of its own model on its days
// already; this layer is for the lists.
#include <cmath>

#include "almanac_days.h"
#include "calendar_unit.h"

namespace velmaro {
namespace {

using namespace almanac;

constexpr std::string_view Kind = "term";

std::vector<DatedMark> TermsMarksOfYear(int32_t Year) {
    std::vector<DatedMark> Marks;
    for (const SolarTermInstant& Term : TermsOfYear(Year)) {
        DayMark Mark{Kind, Kind, TermNames[Term.Term], Term.At, false};
        Mark.SunLongitude = std::fmod(315.0 + 15.0 * Term.Term, 360.0);
        Marks.push_back({dates::DateOf(Term.At), std::move(Mark)});
    }
    return Marks;
}

}  // namespace

const MarkKind& TermMarkKind() {
    static const MarkKind Kind_{Kind, Kind, "절기", true, &CoversOfficialYears, &YearlyMarksBetween<&TermsMarksOfYear>,
                                MarkPlace::OwnLine, MarkDefault::OnRequest};
    return Kind_;
}

}  // namespace velmaro
