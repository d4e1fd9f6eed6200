// From a lunisolar date back to the Gregorian date(s) that carry it, in
// either model, and the words for a lunar date that has none: the command
// line's `solar` and `convert` and the window's go to date say the same.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar_model.h"

namespace velmaro {

// What a search found: the dates, or why there are none.
struct LunarSearch {
    enum class Outcome {
        Found,         // Dates holds one or more dates
        NoSuchMonth,   // the lunar year has no such (leap) month
        NoSuchDay,     // the month is shorter than the day: MonthLength days
        OutsideYears,  // every date found lies outside the model's years
    };
    Outcome Result = Outcome::Found;
    std::vector<dates::CivilDate> Dates;
    int16_t MonthLength = 0;
};

// Every date of the model's years whose lunisolar date has the year, month
// (1-12), day and leap flag asked for, earliest first (normally one), or the
// reason there is none. The lunar year lies within the model's years or is
// the one before them (which holds their first days); the model throws for
// others.
LunarSearch SearchLunarDate(const CalendarModel& Model, int32_t Year, int16_t Month, int16_t Day, bool Leap);

// Why a search found nothing: "lunar year 2023 has no leap month 3", "lunar
// date 2024-1-30 does not exist: month 1 of lunar year 2024 has only 29 days".
std::string LunarNotFoundText(const CalendarModel& Model, int32_t Year, int16_t Month, int16_t Day, bool Leap,
                              const LunarSearch& Search);

// "the accepted years -327290 to 327400", "the precise model's years -2999 to
// 2999": the years a model computes, as the messages name them.
std::string ModelYearsText(const CalendarModel& Model);

}  // namespace velmaro
