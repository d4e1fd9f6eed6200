// A day's facts in one value, built once from a model: what the day details,
// velmaro-cli's day (plain and JSON) and whatever comes next render. Nothing
// here is worded; the texts are the renderers'.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "calendar_model.h"
#include "civil_date.h"
#include "day_marks.h"

namespace velmaro {

struct DayFacts {
    const CalendarModel* Model = nullptr;  // the model it was built from; models live for the whole run
    dates::CivilDate Date;
    dates::CivilDate Julian;  // the same day in the Julian calendar
    int16_t Weekday = 0;      // 0 Sunday .. 6 Saturday
    int16_t Mansion = 0;      // 0 角 .. 27 軫
    LunisolarDate Lunar;
    // The sexagenary names and the solar month's terms in force at 23:25 of
    // the day: a term that begins by then already counts for the day, and the
    // day's own name holds until 23:30.
    SexagenaryIndices Names;
    SolarMonthTerms Terms;
    LunationMoments Lunation;
    // The eclipse, or hint, at the lunation's new moon, full moon and next
    // new moon (indexed by LunationPhase).
    std::array<std::optional<EclipseReport>, 3> LunationEclipses;
    // The eclipses of the lunar month that begins with the lunation's new moon.
    std::vector<EclipseReport> MonthEclipses;
    // The marks of the layers asked for, in the order of their kinds.
    std::vector<DayMark> Marks;
};

// The time of day the names and terms of a day are taken at.
inline constexpr int16_t NamesHour = 23;
inline constexpr int16_t NamesMinute = 25;

// The facts of Day in Model with the marks of Layers. A date outside the
// model's years throws its Failure of kind Range.
DayFacts FactsOfDay(const CalendarModel& Model, const dates::CivilDate& Day, const MarkLayers& Layers);

// The eclipse at a moon of the day's lunation.
inline const std::optional<EclipseReport>& EclipseOf(const DayFacts& Facts, LunationPhase Phase) {
    return Facts.LunationEclipses[static_cast<size_t>(Phase)];
}

}  // namespace velmaro
