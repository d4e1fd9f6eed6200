// Machine-readable forms of a day, a month sheet and a lunar-date search,
// for scripts. Keys keep the order in which they are written.
#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "calendar_unit.h"
#include "date_argument.h"
#include "month_sheet.h"

namespace velmaro::cli {

// The engine's results for one day: weekday, mansion, lunisolar date, the
// sexagenary names and the three solar terms in force at 23:25 (as the day
// details take them) and the day's lunation with its node values.
nlohmann::ordered_json DayJson(const Date& Day);

// A month sheet exactly as ComputeMonthSheet gives its 42 cells.
nlohmann::ordered_json MonthJson(int32_t Year, int16_t Month, const std::vector<SheetCell>& Cells);

// The Gregorian dates found for a lunisolar date.
nlohmann::ordered_json SolarDatesJson(const LunarQuery& Query, const std::vector<Date>& Dates);

}  // namespace velmaro::cli
