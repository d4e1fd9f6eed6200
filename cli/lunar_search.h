// From a lunisolar date back to the Gregorian date(s) that carry it, in
// either model: the sheet's search (sheet/lunar_dates.h) for the command
// line's queries.
#pragma once

#include <string>
#include <vector>

#include "calendar_model.h"
#include "date_argument.h"
#include "lunar_dates.h"
#include "lunar_months.h"

namespace velmaro::cli {

// Every date of the model's years whose lunisolar date has the query's year,
// month, day and leap flag, earliest first (normally one), or the reason
// there is none.
LunarSearch SearchSolarDates(const CalendarModel& Model, const LunarQuery& Query);

// The dates of SearchSolarDates. A lunar month the year lacks, a day 30 of a
// 29-day month and a date beyond the model's years throw UsageError with a
// message saying which.
std::vector<dates::CivilDate> FindSolarDates(const CalendarModel& Model, const LunarQuery& Query);
std::vector<dates::CivilDate> FindSolarDates(const LunarQuery& Query);  // the classic model

// The message FindSolarDates throws for a search that found nothing.
std::string NotFoundMessage(const CalendarModel& Model, const LunarQuery& Query, const LunarSearch& Search);

}  // namespace velmaro::cli
