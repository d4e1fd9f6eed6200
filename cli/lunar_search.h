// From a lunisolar date back to the Gregorian date(s) that carry it, in
// either model.
#pragma once

#include <vector>

#include "calendar_model.h"
#include "date_argument.h"
#include "lunar_months.h"

namespace velmaro::cli {

// Every date of the model's years whose lunisolar date has the query's year,
// month, day and leap flag, earliest first (normally one). A lunar month the
// year lacks, a day 30 of a 29-day month and a date beyond the model's years
// throw UsageError with a message saying which.
std::vector<Date> FindSolarDates(const CalendarModel& Model, const LunarQuery& Query);
std::vector<Date> FindSolarDates(const LunarQuery& Query);  // the classic model

}  // namespace velmaro::cli
