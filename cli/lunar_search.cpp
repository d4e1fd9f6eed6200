#include "lunar_search.h"

#include <string>

#include "usage_error.h"

namespace velmaro::cli {
namespace {

std::string LunarText(const LunarQuery& Query) {
    return (Query.Leap ? "leap " : "") + std::to_string(Query.Year) + "-" + std::to_string(Query.Month) + "-" +
           std::to_string(Query.Day);
}

}  // namespace

std::vector<Date> FindSolarDates(const CalendarModel& Model, const LunarQuery& Query) {
    const std::vector<LunarMonthSpan> months = Model.LunarMonths(Query.Year, Query.Month, Query.Leap);
    if (months.empty())
        throw UsageError("lunar year " + std::to_string(Query.Year) + " has no " + (Query.Leap ? "leap " : "") +
                         "month " + std::to_string(Query.Month));

    std::vector<Date> dates;
    bool dayExists = false;
    for (const LunarMonthSpan& month : months) {
        if (Query.Day > month.Length) continue;
        dayExists = true;
        const Date date = AddDays(month.FirstDay, Query.Day - 1);
        if (date.Year >= Model.FirstYear() && date.Year <= Model.LastYear()) dates.push_back(date);
    }
    if (!dayExists)
        throw UsageError("lunar date " + LunarText(Query) + " does not exist: " + (Query.Leap ? "leap " : "") +
                         "month " + std::to_string(Query.Month) + " of lunar year " + std::to_string(Query.Year) +
                         " has only " + std::to_string(months.front().Length) + " days");
    if (dates.empty())
        throw UsageError("lunar date " + LunarText(Query) + " falls outside " + YearsText(Model));
    return dates;
}

std::vector<Date> FindSolarDates(const LunarQuery& Query) { return FindSolarDates(ClassicModel(), Query); }

}  // namespace velmaro::cli
