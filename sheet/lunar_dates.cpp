#include "lunar_dates.h"

#include <string>

namespace velmaro {
namespace {

std::string LunarText(int32_t Year, int16_t Month, int16_t Day, bool Leap) {
    return (Leap ? "leap " : "") + std::to_string(Year) + "-" + std::to_string(Month) + "-" + std::to_string(Day);
}

}  // namespace

LunarSearch SearchLunarDate(const CalendarModel& Model, int32_t Year, int16_t Month, int16_t Day, bool Leap) {
    LunarSearch search;
    const std::vector<LunarMonthSpan> months = Model.LunarMonths(Year, Month, Leap);
    if (months.empty()) {
        search.Result = LunarSearch::Outcome::NoSuchMonth;
        return search;
    }
    bool dayExists = false;
    const int32_t firstYear = Model.FirstYear();
    const int32_t lastYear = Model.LastYear();
    for (const LunarMonthSpan& month : months) {
        if (Day > month.Length) continue;
        dayExists = true;
        const dates::CivilDate date = Model.AddDays(month.FirstDay, Day - 1);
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

std::string LunarNotFoundText(const CalendarModel& Model, int32_t Year, int16_t Month, int16_t Day, bool Leap,
                              const LunarSearch& Search) {
    switch (Search.Result) {
        case LunarSearch::Outcome::NoSuchMonth:
            return "lunar year " + std::to_string(Year) + " has no " + (Leap ? "leap " : "") + "month " +
                   std::to_string(Month);
        case LunarSearch::Outcome::NoSuchDay:
            return "lunar date " + LunarText(Year, Month, Day, Leap) + " does not exist: " + (Leap ? "leap " : "") +
                   "month " + std::to_string(Month) + " of lunar year " + std::to_string(Year) + " has only " +
                   std::to_string(Search.MonthLength) + " days";
        case LunarSearch::Outcome::OutsideYears:
            return "lunar date " + LunarText(Year, Month, Day, Leap) + " falls outside " + ModelYearsText(Model);
        case LunarSearch::Outcome::Found: break;
    }
    return {};
}

std::string ModelYearsText(const CalendarModel& Model) {
    const std::string Years = std::to_string(Model.FirstYear()) + " to " + std::to_string(Model.LastYear());
    return Model.Kind() == ModelKind::Classic ? "the accepted years " + Years
                                              : "the " + std::string(Model.Name()) + " model's years " + Years;
}

}  // namespace velmaro
