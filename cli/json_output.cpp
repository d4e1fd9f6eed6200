#include "json_output.h"

namespace velmaro::cli {
namespace {

using Json = nlohmann::ordered_json;

Json DateArray(int32_t Year, int16_t Month, int16_t Day) {
    return Json::array({Year, Month, Day});
}

Json DateTimeArray(int32_t Year, int16_t Month, int16_t Day, int16_t Hour, int16_t Minute) {
    return Json::array({Year, Month, Day, Hour, Minute});
}

Json TermJson(const TermGroup& Term) {
    return Json{{"index", Term.Term},
                {"name", TermNames[Term.Term]},
                {"at", DateTimeArray(Term.Year, Term.Month, Term.Day, Term.Hour, Term.Minute)}};
}

// Node values keep their full double precision (JSON numbers are doubles).
Json MoonJson(int32_t Year, int16_t Month, int16_t Day, int16_t Hour, int16_t Minute, Extended Node) {
    return Json{{"at", DateTimeArray(Year, Month, Day, Hour, Minute)}, {"node", static_cast<double>(Node)}};
}

const char* ColorName(CellColor Color) {
    switch (Color) {
        case CellColor::Red: return "red";
        case CellColor::Blue: return "blue";
        case CellColor::Fuchsia: return "fuchsia";
        case CellColor::Default: break;
    }
    return "default";
}

}  // namespace

Json DayJson(const Date& Day) {
    const auto [y, m, d] = Day;
    const int16_t weekday = WeekdayOf(y, m, d);
    const int16_t mansion = MansionOf(y, m, d);
    LunarDate lunar;
    SolarToLunar(y, m, d, lunar);
    // The names in force at 23:25: a term that begins by then already counts,
    // and the day's own sexagenary name holds until 23:30.
    Ganzhi ganzhi;
    GanzhiOfDate(y, m, d, 23, 25, ganzhi);
    TermGroup opening, middle, nextOpening;
    SolarTermsOfMonth(y, m, d, 23, 25, opening, middle, nextOpening);
    Lunation l;
    LunationOfDate(y, m, d, l);

    const int yearIndex = ganzhi.YearIndex, monthIndex = ganzhi.MonthIndex, dayIndex = ganzhi.DayIndex;
    return Json{
        {"date", DateArray(y, m, d)},
        {"weekday", weekday},
        {"weekday_name", WeekdayNames[weekday]},
        {"mansion", mansion},
        {"mansion_name", MansionNames[mansion]},
        {"lunar",
         {{"year", lunar.LunarYear},
          {"month", lunar.LunarMonth},
          {"day", lunar.LunarDay},
          {"leap", lunar.Leap},
          {"big", lunar.BigMonth}}},
        {"ganzhi",
         {{"year", yearIndex},
          {"month", monthIndex},
          {"day", dayIndex},
          {"names", Json::array({CycleNames[yearIndex], CycleNames[monthIndex], CycleNames[dayIndex]})}}},
        {"terms", Json::array({TermJson(opening), TermJson(middle), TermJson(nextOpening)})},
        {"lunation",
         {{"new", MoonJson(l.PrevYear, l.PrevMonth, l.PrevDay, l.PrevHour, l.PrevMinute, l.PrevNode)},
          {"full", MoonJson(l.FullYear, l.FullMonth, l.FullDay, l.FullHour, l.FullMinute, l.FullNode)},
          {"next", MoonJson(l.NextYear, l.NextMonth, l.NextDay, l.NextHour, l.NextMinute, l.NextNode)}}},
    };
}

Json MonthJson(int32_t Year, int16_t Month, const std::vector<SheetCell>& Cells) {
    Json cells = Json::array();
    for (const SheetCell& cell : Cells) {
        Json lines = Json::array();
        for (const CellLine& line : cell.Lines) lines.push_back(Json{{"text", line.Text}, {"color", ColorName(line.Color)}});
        Json entry{{"index", cell.Index},
                   {"day", cell.Day},
                   {"visible", cell.Visible},
                   {"info", cell.IsInfo},
                   {"key", cell.Key},
                   {"lines", std::move(lines)}};
        if (cell.IsInfo) entry["caption"] = InfoCaption;
        cells.push_back(std::move(entry));
    }
    return Json{{"year", Year}, {"month", Month}, {"cells", std::move(cells)}};
}

Json SolarDatesJson(const LunarQuery& Query, const std::vector<Date>& Dates) {
    Json dates = Json::array();
    for (const Date& date : Dates) dates.push_back(DateArray(date.Year, date.Month, date.Day));
    return Json{{"lunar", {{"year", Query.Year}, {"month", Query.Month}, {"day", Query.Day}, {"leap", Query.Leap}}},
                {"dates", std::move(dates)}};
}

}  // namespace velmaro::cli
