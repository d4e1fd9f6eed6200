// Machine-readable forms of a day, a month sheet, a lunar-date search and a
// year's holidays, for scripts. Every object names its "model"; keys keep the
// order in which they are written; text is UTF-8, never \u escapes. The forms
// without a model are the classic model's.
#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "calendar_model.h"
#include "date_argument.h"
#include "day_facts.h"
#include "day_marks.h"
#include "month_sheet.h"

namespace velmaro::cli {

// The facts of one day: weekday, mansion, lunisolar date, the sexagenary
// names and the three solar terms in force at 23:25 (as the day details take
// them), the day's lunation with its node values, the eclipses of its lunar
// month (for the classic model its hints), the day's public holidays and,
// when it has any, its marks of other kinds.
nlohmann::ordered_json DayJson(const DayFacts& Facts);
// The same of a day in a model, with the layers velmaro-cli shows.
nlohmann::ordered_json DayJson(const CalendarModel& Model, const dates::CivilDate& Day);
nlohmann::ordered_json DayJson(const dates::CivilDate& Day);

// A month's 42 cells, their lines as the window's sheet shows them in the
// model (the layers it shows there, LayersShownIn), each day cell with the
// public holidays of the month's days and, when it has any, their marks of
// other kinds.
nlohmann::ordered_json MonthJson(const CalendarModel& Model, const MonthFacts& Month);

// The Gregorian dates found for a lunisolar date.
nlohmann::ordered_json SolarDatesJson(const CalendarModel& Model, const LunarQuery& Query,
                                      const std::vector<dates::CivilDate>& Dates);
nlohmann::ordered_json SolarDatesJson(const LunarQuery& Query, const std::vector<dates::CivilDate>& Dates);

// A year's public holidays in date order (always the precise model's).
nlohmann::ordered_json HolidaysJson(int32_t Year, const std::vector<MarkedDay>& Holidays);

// [Y, M, D] and [Y, M, D, h, m], the forms of every date and instant.
nlohmann::ordered_json DateArray(const dates::CivilDate& Day);
nlohmann::ordered_json DateTimeArray(const dates::CivilDateTime& At);

}  // namespace velmaro::cli
