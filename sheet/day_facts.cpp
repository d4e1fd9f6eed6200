#include "day_facts.h"

#include "julian.h"

namespace velmaro {

DayFacts FactsOfDay(const CalendarModel& Model, const dates::CivilDate& Day, const MarkLayers& Layers) {
    const auto [Year, Month, DayOfMonth] = Day;
    DayFacts Facts;
    Facts.Model = &Model;
    Facts.Date = Day;
    const dates::JulianDate Julian = dates::JulianDateOf(Model.SerialDayOf(Day));
    Facts.Julian = {static_cast<int32_t>(Julian.Year), static_cast<int16_t>(Julian.Month),
                    static_cast<int16_t>(Julian.Day)};
    Facts.Weekday = Model.WeekdayOf(Day);
    Facts.Mansion = Model.MansionOf(Day);
    Facts.Lunar = Model.SolarToLunar(Day);
    Facts.Names = Model.SexagenaryOf({Year, Month, DayOfMonth, NamesHour, NamesMinute});
    Facts.Terms = Model.SolarTermsOfMonth({Year, Month, DayOfMonth, NamesHour, NamesMinute});
    Facts.Lunation = Model.LunationOfDate(Day);
    for (const LunationPhase Phase : {LunationPhase::NewMoon, LunationPhase::FullMoon, LunationPhase::NextNewMoon})
        Facts.LunationEclipses[static_cast<size_t>(Phase)] = Model.EclipseAt(Facts.Lunation, Phase);
    Facts.MonthEclipses = Model.EclipsesOfLunarMonth(Facts.Lunation);
    for (DatedMark& Dated : MarksBetween(Model, Day, Day, Layers)) Facts.Marks.push_back(std::move(Dated.Mark));
    return Facts;
}

}  // namespace velmaro
