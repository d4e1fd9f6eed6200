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

LunarSearch SearchSolarDates(const CalendarModel& Model, const LunarQuery& Query) {
    LunarSearch search;
    const std::vector<LunarMonthSpan> months = Model.LunarMonths(Query.Year, Query.Month, Query.Leap);
    if (months.empty()) {
        search.Result = LunarSearch::Outcome::NoSuchMonth;
        return search;
    }
    bool dayExists = false;
    const int32_t firstYear = Model.FirstYear();
    const int32_t lastYear = Model.LastYear();
    for (const LunarMonthSpan& month : months) {
        if (Query.Day > month.Length) continue;
        dayExists = true;
        const dates::CivilDate date = Model.AddDays(month.FirstDay, Query.Day - 1);
        if (date.Year >= firstYear && date.Year <= lastYear) search.Dates.push_back(date);
    }
    if (!dayExists) {
        search.Result = LunarSearch::Outcome::NoSuchDay;
        search.MonthLength = months.front().Length;
    } else if (search.Dates.empty()) {
        search.Result = LunarSearch::Outcome::OutsideYears;
    }
    return search;
}

std::string NotFoundMessage(const CalendarModel& Model, const LunarQuery& Query, const LunarSearch& Search) {
    switch (Search.Result) {
        case LunarSearch::Outcome::NoSuchMonth:
            return "lunar year " + std::to_string(Query.Year) + " has no " + (Query.Leap ? "leap " : "") + "month " +
                   std::to_string(Query.Month);
        case LunarSearch::Outcome::NoSuchDay:
            return "lunar date " + LunarText(Query) + " does not exist: " + (Query.Leap ? "leap " : "") + "month " +
                   std::to_string(Query.Month) + " of lunar year " + std::to_string(Query.Year) + " has only " +
                   std::to_string(Search.MonthLength) + " days";
        case LunarSearch::Outcome::OutsideYears:
            return "lunar date " + LunarText(Query) + " falls outside " + YearsText(Model);
        case LunarSearch::Outcome::Found: break;
    }
    return {};
}

std::vector<dates::CivilDate> FindSolarDates(const CalendarModel& Model, const LunarQuery& Query) {
    LunarSearch search = SearchSolarDates(Model, Query);
    if (search.Result != LunarSearch::Outcome::Found) throw UsageError(NotFoundMessage(Model, Query, search));
    return std::move(search.Dates);
}

std::vector<dates::CivilDate> FindSolarDates(const LunarQuery& Query) { return FindSolarDates(ClassicModel(), Query); }

}  // namespace velmaro::cli
