#include "go_to_date.h"

#include <charconv>
#include <string>

#include "civil_date.h"
#include "lunar_dates.h"

namespace velmaro {

namespace {

std::string YearsOf(const CalendarModel& Model, int64_t First, int64_t Last) {
    return std::string(ModelWord(Model.Kind())) + "의 연도는 " + std::to_string(First) + "~" + std::to_string(Last) +
           "입니다";
}

// A whole decimal number with an optional sign, blanks around it allowed.
bool ReadNumber(std::string_view Text, int32_t& Value) {
    while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t')) Text.remove_prefix(1);
    while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t')) Text.remove_suffix(1);
    if (!Text.empty() && Text.front() == '+') {
        Text.remove_prefix(1);
        if (Text.empty() || Text.front() < '0' || Text.front() > '9') return false;
    }
    if (Text.empty()) return false;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    return Error == std::errc() && End == Text.data() + Text.size();
}

// The search's own words follow on a line of their own, as velmaro-cli
// solar gives them.
std::string LunarProblem(const std::string& Korean, const std::string& Words) { return Korean + "\r(" + Words + ")"; }

}  // namespace

GoToAnswer ResolveGoTo(const CalendarModel& Model, std::string_view YearText, std::string_view MonthText,
                       std::string_view DayText, bool Lunar, bool Leap) {
    int32_t Year = 0, Month = 0, Day = 0;
    if (!ReadNumber(YearText, Year) || !ReadNumber(MonthText, Month) || !ReadNumber(DayText, Day))
        return {std::nullopt, "연, 월, 일을 숫자로 적어 주십시오"};
    // A lunar year may be the one before the model's first: its last months
    // hold the first days.
    const int64_t First = Lunar ? int64_t{Model.FirstYear()} - 1 : Model.FirstYear();
    if (Year < First || Year > Model.LastYear()) return {std::nullopt, YearsOf(Model, First, Model.LastYear())};
    if (Month < 1 || Month > 12) return {std::nullopt, "월은 1~12입니다"};
    const auto Y = static_cast<int32_t>(Year);
    const auto M = static_cast<int16_t>(Month);
    if (!Lunar) {
        const int Last = Model.DaysInMonth(Y, M);
        if (Day < 1 || Day > Last)
            return {std::nullopt, std::to_string(Y) + "년 " + std::to_string(M) + "월은 1일부터 " + std::to_string(Last) +
                                      "일까지입니다"};
        return {dates::CivilDate{Y, M, static_cast<int16_t>(Day)}, {}};
    }
    if (Day < 1 || Day > 30) return {std::nullopt, "음력 날짜는 1일부터 30일까지입니다"};
    const auto D = static_cast<int16_t>(Day);
    const LunarSearch Search = SearchLunarDate(Model, Y, M, D, Leap);
    const std::string Words = LunarNotFoundText(Model, Y, M, D, Leap, Search);
    const std::string Named = "음력 " + std::to_string(Y) + "년 " + (Leap ? "윤" : "") + std::to_string(M) + "월";
    switch (Search.Result) {
        case LunarSearch::Outcome::Found: return {Search.Dates.front(), {}};
        case LunarSearch::Outcome::NoSuchMonth:
            return {std::nullopt, LunarProblem(Named + "은 없습니다" + (Leap ? " (그해에 그 윤달이 없습니다)" : ""), Words)};
        case LunarSearch::Outcome::NoSuchDay:
            return {std::nullopt, LunarProblem(Named + "은 " + std::to_string(Search.MonthLength) +
                                                   "일까지 있는 작은달입니다",
                                               Words)};
        case LunarSearch::Outcome::OutsideYears:
            return {std::nullopt, LunarProblem(Named + " " + std::to_string(D) + "일의 양력 날짜는 " +
                                                   YearsOf(Model, Model.FirstYear(), Model.LastYear()) + "의 밖입니다",
                                               Words)};
    }
    return {std::nullopt, {}};
}

}  // namespace velmaro
