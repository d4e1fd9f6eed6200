#include "lunar_search.h"

#include <string>

#include "usage_error.h"

namespace velmaro::cli {

LunarSearch SearchSolarDates(const CalendarModel& Model, const LunarQuery& Query) {
    return SearchLunarDate(Model, Query.Year, Query.Month, Query.Day, Query.Leap);
}

std::string NotFoundMessage(const CalendarModel& Model, const LunarQuery& Query, const LunarSearch& Search) {
    return LunarNotFoundText(Model, Query.Year, Query.Month, Query.Day, Query.Leap, Search);
}

std::vector<dates::CivilDate> FindSolarDates(const CalendarModel& Model, const LunarQuery& Query) {
    LunarSearch search = SearchSolarDates(Model, Query);
    if (search.Result != LunarSearch::Outcome::Found) throw UsageError(NotFoundMessage(Model, Query, search));
    return std::move(search.Dates);
}

std::vector<dates::CivilDate> FindSolarDates(const LunarQuery& Query) { return FindSolarDates(ClassicModel(), Query); }

}  // namespace velmaro::cli
