// Machine-readable forms of a day, a month sheet, a lunar-date search and a
// year's holidays, for scripts. Every object names its "model"; keys keep the
// order in which they are written; text is UTF-8, never \u escapes. The forms
// without a model are the classic model's.
#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "calendar_model.h"
#include "calendar_unit.h"
#include "date_argument.h"
#include "official_holidays.h"
#include "month_sheet.h"

namespace velmaro::cli {

// The model's results for one day: weekday, mansion, lunisolar date, the
// sexagenary names and the three solar terms in force at 23:25 (as the day
// details take them), the day's lunation with its node values, the eclipses
// of its lunar month (for the classic model its hints) and the day's public
// holidays.
nlohmann::ordered_json DayJson(const CalendarModel& Model, const dates::CivilDate& Day);
nlohmann::ordered_json DayJson(const dates::CivilDate& Day);

// A month sheet exactly as ComputeMonthSheet gives its 42 cells, each day
// cell with its public holidays.
nlohmann::ordered_json MonthJson(const CalendarModel& Model, int32_t Year, int16_t Month,
                                 const std::vector<SheetCell>& Cells);
nlohmann::ordered_json MonthJson(int32_t Year, int16_t Month, const std::vector<SheetCell>& Cells);

// The Gregorian dates found for a lunisolar date.
nlohmann::ordered_json SolarDatesJson(const CalendarModel& Model, const LunarQuery& Query,
                                      const std::vector<dates::CivilDate>& Dates);
nlohmann::ordered_json SolarDatesJson(const LunarQuery& Query, const std::vector<dates::CivilDate>& Dates);

// A year's public holidays in date order (always the precise model's).
nlohmann::ordered_json HolidaysJson(int32_t Year, const std::vector<PublicHoliday>& Holidays);

// [Y, M, D] and [Y, M, D, h, m], the forms of every date and instant.
nlohmann::ordered_json DateArray(const dates::CivilDate& Day);
nlohmann::ordered_json DateTimeArray(const dates::CivilDateTime& At);

}  // namespace velmaro::cli
