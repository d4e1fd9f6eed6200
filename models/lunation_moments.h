// The three moments of a lunation (calendar_unit.h's Lunation) as date-times:
// the one place that unpacks them.
#pragma once

#include "calendar_model.h"
#include "calendar_unit.h"

namespace velmaro {

inline DateTime NewMoonOf(const Lunation& Moon) {
    return {Moon.PrevYear, Moon.PrevMonth, Moon.PrevDay, Moon.PrevHour, Moon.PrevMinute};
}

inline DateTime FullMoonOf(const Lunation& Moon) {
    return {Moon.FullYear, Moon.FullMonth, Moon.FullDay, Moon.FullHour, Moon.FullMinute};
}

inline DateTime NextNewMoonOf(const Lunation& Moon) {
    return {Moon.NextYear, Moon.NextMonth, Moon.NextDay, Moon.NextHour, Moon.NextMinute};
}

inline DateTime MoonAt(const Lunation& Moon, LunationPhase Phase) {
    switch (Phase) {
        case LunationPhase::NewMoon: return NewMoonOf(Moon);
        case LunationPhase::FullMoon: return FullMoonOf(Moon);
        case LunationPhase::NextNewMoon: break;
    }
    return NextNewMoonOf(Moon);
}

// The civil date of a date-time.
inline Date DayOf(const DateTime& At) { return {At.Year, At.Month, At.Day}; }

}  // namespace velmaro
