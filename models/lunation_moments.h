// The classic engine's values (calendar_unit.h) in the models' vocabulary
// (calendar_model.h): the one place that unpacks a Lunation into date-times.
// For the adapters only.
#pragma once

#include "calendar_model.h"
#include "calendar_unit.h"
#include "civil_date.h"

namespace velmaro {

// Fields are matched by position and copied as they stand, so an impossible date passes through
// here unnoticed.
inline dates::CivilDate CivilOf(const Date& Day) { return {Day.Year, Day.Month, Day.Day}; }
inline dates::CivilDateTime CivilOf(const DateTime& At) { return {At.Year, At.Month, At.Day, At.Hour, At.Minute}; }
inline Date EngineDateOf(const dates::CivilDate& Day) { return {Day.Year, Day.Month, Day.Day}; }

// The engine's Prev fields hold the new moon that opens the lunation, and its Next fields the one
// that opens the following lunation. Values go in by position, each moment followed by its own
// node value, so a swapped pair would compile and give wrong eclipse hints.
inline LunationMoments MomentsOf(const Lunation& Moon) {
    return {{Moon.PrevYear, Moon.PrevMonth, Moon.PrevDay, Moon.PrevHour, Moon.PrevMinute},
            Moon.PrevNode,
            {Moon.FullYear, Moon.FullMonth, Moon.FullDay, Moon.FullHour, Moon.FullMinute},
            Moon.FullNode,
            {Moon.NextYear, Moon.NextMonth, Moon.NextDay, Moon.NextHour, Moon.NextMinute},
            Moon.NextNode};
}

inline LunisolarDate LunisolarOf(const LunarDate& Lunar) {
    return {Lunar.LunarYear, Lunar.LunarMonth, Lunar.LunarDay, Lunar.Leap, Lunar.BigMonth};
}

// YearCount travels with the four indices because it is a count of years, from which a year's
// index can be derived.
inline SexagenaryIndices IndicesOf(const Ganzhi& Names) {
    return {Names.YearCount, Names.YearIndex, Names.MonthIndex, Names.DayIndex, Names.HourIndex};
}

inline SolarTermTime TermTimeOf(const TermGroup& Group) {
    return {Group.Term, {Group.Year, Group.Month, Group.Day, Group.Hour, Group.Minute}};
}

}  // namespace velmaro
