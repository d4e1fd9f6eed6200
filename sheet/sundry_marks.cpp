// The sundry days (잡절) of the Korean almanac as day marks, each found by its
// rule on the official calendar's solar terms and day names, as the Korea
// Astronomy and Space Science Institute's almanac (역서) and its 특일 list
// place them:
//   한식      105 days after the previous winter solstice's (동지) day.
//   초복/중복  the third and fourth 庚 day from the summer solstice (하지),
//             the solstice's own day counting as the first possible;
//   말복      the first 庚 day from 입추, its own day counting. (Counting from
//             the day after each term instead moves the days of 2014, 2019
//             and 2021, whose 하지 or 입추 fell on a 庚 day.)
//   토왕용사  the instants the Sun's apparent longitude reaches 27, 117, 207
//             and 297 degrees: the last 18 days or so of each season, the
//             earth's (土) rule, begin there; shown with their minute.
//   납일      the third 未 day after the winter solstice, the solstice's own
//             day not counting (동지 후 셋째 未日, the custom of the Joseon
//             court since 1392; it may fall in the next January).
//   춘사/추사 the 社日 of spring and autumn: the fifth 戊 day from 입춘 and from
//             입추, the term's own day counting (立春後第五戊日, the rule of the
//             Chinese calendars since the Tang). The other custom, the 戊 day
//             nearest 춘분 and 추분, is not shown.
#include <algorithm>

#include "almanac_days.h"

namespace velmaro {
namespace {

using namespace almanac;

constexpr std::string_view Kind = "sundry";

DatedMark Sundry(const dates::CivilDate& Day, const char* Name) {
    return {Day, {Kind, Kind, Name, std::nullopt, false}};
}

std::vector<DatedMark> SundryDaysOfYear(int32_t Year) {
    std::vector<DatedMark> Marks;
    const CalendarModel& Official = PreciseModel();
    if (InOfficialYears(Year - 1)) Marks.push_back(Sundry(dates::AddDays(TermDay(Year - 1, Dongji), 105, OfficialDays), "한식"));
    const dates::CivilDate Haji_ = TermDay(Year, Haji);
    Marks.push_back(Sundry(NthCycleDay(Haji_, 10, Gyeong, 3), "초복"));
    Marks.push_back(Sundry(NthCycleDay(Haji_, 10, Gyeong, 4), "중복"));
    Marks.push_back(Sundry(NthCycleDay(TermDay(Year, Ipchu), 10, Gyeong, 1), "말복"));
    for (const double Longitude : {297.0, 27.0, 117.0, 207.0}) {
        const std::optional<SunLongitudeTime> At = Official.SunAtLongitude(Year, Longitude);
        if (!At) continue;
        DatedMark Mark = Sundry(dates::DateOf(At->At), "토왕용사");
        Mark.Mark.At = At->At;
        Mark.Mark.SunLongitude = Longitude;
        Marks.push_back(Mark);
    }
    Marks.push_back(Sundry(NthCycleDay(TermDay(Year, Ipchun), 10, Mu, 5), "춘사"));
    Marks.push_back(Sundry(NthCycleDay(TermDay(Year, Ipchu), 10, Mu, 5), "추사"));
    // The 납일 of this year's solstice, or of last year's when it fell in
    // January.
    for (const int32_t Solstice : {Year - 1, Year}) {
        if (!InOfficialYears(Solstice)) continue;
        const dates::CivilDate Day = NthCycleDay(dates::AddDays(TermDay(Solstice, Dongji), 1, OfficialDays), 12, Mi, 3);
        if (Day.Year == Year) Marks.push_back(Sundry(Day, "납일"));
    }
    SortByDay(Marks);
    return Marks;
}

}  // namespace

const MarkKind& SundryMarkKind() {
    static const MarkKind Kind_{Kind, Kind, "잡절", true, &CoversOfficialYears, &YearlyMarksBetween<&SundryDaysOfYear>,
                                MarkPlace::TermLine, MarkDefault::Precise};
    return Kind_;
}

}  // namespace velmaro
