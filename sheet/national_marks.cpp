// The national days (국경일) as day marks, under the 국경일에 관한 법률 (Act on
// National Days, Act No. 53, promulgated and in force 1 October 1949):
// 3ㆍ1절 (1 March), 제헌절 (17 July), 광복절 (15 August) and 개천절 (3 October)
// from the Act itself, 한글날 (9 October) from the amendment of 29 December
// 2005 (Act No. 7771). A national day is not by that a day off: which years
// each was a public holiday is the holiday rules' (제헌절 was none from 2008
// to 2025), and the mark is a day off exactly when the holiday layer names
// the day so.
#include <algorithm>

#include "almanac_days.h"
#include "official_holidays.h"

namespace velmaro {
namespace {

using namespace almanac;

constexpr std::string_view Kind = "national";

struct NationalDay {
    const char* Name;
    int16_t Month;
    int16_t Day;
    int32_t FirstYear;  // the first year the day was a national day
};

// The Act came into force on 1 October 1949: 개천절 was its first day.
constexpr NationalDay NationalDays[] = {
    {"3ㆍ1절", 3, 1, 1950}, {"제헌절", 7, 17, 1950}, {"광복절", 8, 15, 1950},
    {"개천절", 10, 3, 1949}, {"한글날", 10, 9, 2006},
};

bool CoversNationalYears(const dates::CivilDate& First, const dates::CivilDate& Last) {
    return Last.Year >= 1949 && CoversOfficialYears(First, Last);
}

std::vector<DatedMark> NationalDaysOfYear(int32_t Year) {
    std::vector<DatedMark> Marks;
    for (const NationalDay& Day : NationalDays) {
        if (Year < Day.FirstYear) continue;
        const dates::CivilDate Date{Year, Day.Month, Day.Day};
        bool DayOff = false;
        if (Year >= FirstHolidayYear && Year <= LastHolidayYear) {
            const std::vector<std::string> Holidays = HolidayNames(Date);
            DayOff = std::find(Holidays.begin(), Holidays.end(), Day.Name) != Holidays.end();
        }
        DayMark Mark{Kind, Kind, Day.Name, std::nullopt, DayOff};
        Mark.National = true;
        Marks.push_back({Date, std::move(Mark)});
    }
    return Marks;
}

}  // namespace

const MarkKind& NationalMarkKind() {
    static const MarkKind Kind_{Kind, Kind, "국경일", true, &CoversNationalYears, &YearlyMarksBetween<&NationalDaysOfYear>,
                                MarkPlace::TermLine, MarkDefault::Precise};
    return Kind_;
}

}  // namespace velmaro
