#include "json_output.h"

#include "eclipse_words.h"
#include "date_argument.h"
#include "official_holidays.h"
#include "model_option.h"

namespace velmaro::cli {
namespace {

using Json = nlohmann::ordered_json;

Json TermJson(const SolarTermTime& Term) {
    return Json{{"index", Term.Term}, {"name", TermNames[Term.Term]}, {"at", DateTimeArray(Term.At)}};
}

// Node values keep their full double precision (JSON numbers are doubles).
Json MoonJson(const dates::CivilDateTime& At, long double Node) {
    return Json{{"at", DateTimeArray(At)}, {"node", static_cast<double>(Node)}};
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

Json EclipseJson(const EclipseReport& Eclipse) {
    Json entry{{"body", Eclipse.Of == EclipseReport::Body::Sun ? "sun" : "moon"},
               {"kind", EclipseKindName(Eclipse.Kind)},
               {"name", EclipseName(Eclipse)},
               {"at", DateTimeArray(Eclipse.At)}};
    if (Eclipse.VisibleInSeoul) entry["visible_in_seoul"] = *Eclipse.VisibleInSeoul;
    return entry;
}

// The holidays are always the official calendar's.
Json HolidayNamesJson(const dates::CivilDate& Day) {
    Json names = Json::array();
    if (Day.Year < FirstHolidayYear || Day.Year > LastHolidayYear || !HolidaysAvailable()) return names;
    for (const std::string& name : HolidayNames(Day)) names.push_back(name);
    return names;
}

}  // namespace

Json DateArray(const dates::CivilDate& Day) { return Json::array({Day.Year, Day.Month, Day.Day}); }

Json DateTimeArray(const dates::CivilDateTime& At) { return Json::array({At.Year, At.Month, At.Day, At.Hour, At.Minute}); }

Json DayJson(const CalendarModel& Model, const dates::CivilDate& Day) {
    const auto [y, m, d] = Day;
    const int16_t weekday = Model.WeekdayOf(Day);
    const int16_t mansion = Model.MansionOf(Day);
    const LunisolarDate lunar = Model.SolarToLunar({y, m, d});
    // The names in force at 23:25: a term that begins by then already counts,
    // and the day's own sexagenary name holds until 23:30.
    const SexagenaryIndices ganzhi = Model.SexagenaryOf({y, m, d, 23, 25});
    const SolarMonthTerms terms = Model.SolarTermsOfMonth({y, m, d, 23, 25});
    const LunationMoments l = Model.LunationOfDate({y, m, d});
    Json eclipses = Json::array();
    for (const EclipseReport& eclipse : Model.EclipsesOfLunarMonth(l)) eclipses.push_back(EclipseJson(eclipse));

    const int yearIndex = ganzhi.YearIndex, monthIndex = ganzhi.MonthIndex, dayIndex = ganzhi.DayIndex;
    return Json{
        {"model", Model.Name()},
        {"date", DateArray(Day)},
        {"julian", DateArray(JulianOf(Day, Model))},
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
        {"terms", Json::array({TermJson(terms.Opening), TermJson(terms.Middle), TermJson(terms.NextOpening)})},
        {"lunation",
         {{"new", MoonJson(l.NewMoon, l.NewMoonNode)},
          {"full", MoonJson(l.FullMoon, l.FullMoonNode)},
          {"next", MoonJson(l.NextNewMoon, l.NextNewMoonNode)}}},
        {"eclipses", std::move(eclipses)},
        {"holidays", HolidayNamesJson(Day)},
    };
}

Json DayJson(const dates::CivilDate& Day) { return DayJson(ClassicModel(), Day); }

Json MonthJson(const CalendarModel& Model, int32_t Year, int16_t Month, const std::vector<SheetCell>& Cells) {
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
        if (cell.Visible && !cell.IsInfo)
            entry["holidays"] = HolidayNamesJson({Year, Month, static_cast<int16_t>(cell.Day)});
        cells.push_back(std::move(entry));
    }
    return Json{{"model", Model.Name()}, {"year", Year}, {"month", Month}, {"cells", std::move(cells)}};
}

Json MonthJson(int32_t Year, int16_t Month, const std::vector<SheetCell>& Cells) {
    return MonthJson(ClassicModel(), Year, Month, Cells);
}

Json SolarDatesJson(const CalendarModel& Model, const LunarQuery& Query, const std::vector<dates::CivilDate>& Dates) {
    Json dates = Json::array();
    for (const dates::CivilDate& date : Dates) dates.push_back(DateArray(date));
    return Json{{"model", Model.Name()},
                {"lunar", {{"year", Query.Year}, {"month", Query.Month}, {"day", Query.Day}, {"leap", Query.Leap}}},
                {"dates", std::move(dates)}};
}

Json SolarDatesJson(const LunarQuery& Query, const std::vector<dates::CivilDate>& Dates) {
    return SolarDatesJson(ClassicModel(), Query, Dates);
}

Json HolidaysJson(int32_t Year, const std::vector<PublicHoliday>& Holidays) {
    Json list = Json::array();
    for (const PublicHoliday& holiday : Holidays) list.push_back(Json{{"date", DateArray(holiday.Day)}, {"names", holiday.Names}});
    return Json{{"model", ModelName(ModelKind::Precise)}, {"year", Year}, {"holidays", std::move(list)}};
}

}  // namespace velmaro::cli
