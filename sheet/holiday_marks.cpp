// The public holidays of Korea as day marks: each name of a holiday
// (official_holidays.h) is a mark of a day off, on the official calendar
// whatever model a sheet shows.
#include <algorithm>

#include "day_marks.h"
#include "official_holidays.h"

namespace velmaro {
namespace {

bool CoversHolidayYears(const dates::CivilDate& First, const dates::CivilDate& Last) {
    return MeetsHolidayYears(First.Year, Last.Year);
}

// The day after Day, counted on by its month and year.
void NextDay(dates::CivilDate& Day) {
    if (++Day.Day <= dates::DaysInMonth(Day.Year, Day.Month, dates::Calendar::Gregorian)) return;
    Day.Day = 1;
    if (++Day.Month <= 12) return;
    Day.Month = 1;
    ++Day.Year;
}

void HolidaysBetween(const CalendarModel& /*Model*/, const dates::CivilDate& First, const dates::CivilDate& Last,
                     std::vector<DatedMark>& Marks) {
    const dates::CivilDate From = std::max(First, dates::CivilDate{FirstHolidayYear, 1, 1});
    const dates::CivilDate To = std::min(Last, dates::CivilDate{LastHolidayYear, 12, 31});
    for (dates::CivilDate Day = From; Day <= To; NextDay(Day)) {
        for (std::string& Name : HolidayNames(Day))
            Marks.push_back({Day, {HolidayMarkKindId, HolidayLayer, std::move(Name), std::nullopt, true}});
    }
}

}  // namespace

const MarkKind& HolidayMarkKind() {
    static const MarkKind Kind{HolidayMarkKindId, HolidayLayer, "공휴일", true, &CoversHolidayYears, &HolidaysBetween};
    return Kind;
}

}  // namespace velmaro
