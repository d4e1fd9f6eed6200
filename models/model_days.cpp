// The days of a model in its own calendar. The weekday and the mansion run on
// one a day whatever calendar names the day: the engine reckons them on its
// own, the classic, calendar, so another model's date is first named there.
#include "calendar_model.h"
#include "calendar_unit.h"

namespace velmaro {
namespace {

Date ClassicName(const CalendarModel& Model, const dates::CivilDate& Day) {
    const dates::CivilDate Classic = dates::Renamed(Day, Model.DayCalendar(), dates::Calendar::Classic);
    return {Classic.Year, Classic.Month, Classic.Day};
}

}  // namespace

int16_t CalendarModel::WeekdayOf(const dates::CivilDate& Day) const {
    const Date Named = ClassicName(*this, Day);
    return velmaro::WeekdayOf(Named.Year, Named.Month, Named.Day);
}

int16_t CalendarModel::MansionOf(const dates::CivilDate& Day) const {
    const Date Named = ClassicName(*this, Day);
    return velmaro::MansionOf(Named.Year, Named.Month, Named.Day);
}

}  // namespace velmaro
