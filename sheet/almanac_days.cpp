#include "almanac_days.h"

#include <algorithm>
#include <stdexcept>

namespace velmaro::almanac {

bool InOfficialYears(int32_t Year) {
    const CalendarModel& Official = PreciseModel();
    return Year >= Official.FirstYear() && Year <= Official.LastYear();
}

bool CoversOfficialYears(const dates::CivilDate& First, const dates::CivilDate& Last) {
    const CalendarModel& Official = PreciseModel();
    return Last.Year >= Official.FirstYear() && First.Year <= Official.LastYear();
}

std::vector<SolarTermInstant> TermsOfYear(int32_t Year) {
    thread_local int32_t LastYear = 0;
    thread_local std::vector<SolarTermInstant> Last;
    thread_local bool Known = false;
    if (!Known || LastYear != Year) {
        Last = *PreciseModel().SolarTermInstants({Year, 1, 1}, {Year, 12, 31});
        LastYear = Year;
        Known = true;
    }
    return Last;
}

dates::CivilDate TermDay(int32_t Year, int Term) {
    for (const SolarTermInstant& Instant : TermsOfYear(Year)) {
        if (Instant.Term == Term) return dates::DateOf(Instant.At);
    }
    // Every civil year holds each of the 24 terms once.
    throw std::logic_error("no term " + std::to_string(Term) + " in " + std::to_string(Year));
}

void MarksOfYearsBetween(YearMarksFunction YearMarks, YearMemory& Memory, const dates::CivilDate& First,
                         const dates::CivilDate& Last, std::vector<DatedMark>& Marks) {
    const CalendarModel& Official = PreciseModel();
    const int32_t From = std::max(First.Year, Official.FirstYear());
    const int32_t To = std::min(Last.Year, Official.LastYear());
    for (int32_t Year = From; Year <= To; ++Year) {
        auto Found = Memory.find(Year);
        if (Found == Memory.end()) {
            if (Memory.size() >= 256) Memory.clear();
            Found = Memory.emplace(Year, YearMarks(Year)).first;
        }
        const std::vector<DatedMark>& OfYear = Found->second;
        const auto Begin = std::lower_bound(OfYear.begin(), OfYear.end(), First,
                                            [](const DatedMark& Mark, const dates::CivilDate& Day) { return Mark.Day < Day; });
        for (auto At = Begin; At != OfYear.end() && At->Day <= Last; ++At) Marks.push_back(*At);
    }
}

void SortByDay(std::vector<DatedMark>& Marks) {
    std::stable_sort(Marks.begin(), Marks.end(), [](const DatedMark& A, const DatedMark& B) { return A.Day < B.Day; });
}

}  // namespace velmaro::almanac
