#include "json_output.h"

#include "calendar_names.h"
#include "date_argument.h"
#include "eclipse_words.h"
#include "reader_layers.h"

namespace velmaro::cli {
namespace {

using Json = nlohmann::ordered_json;

Json TermJson(const SolarTermTime& Term) {
    return Json{{"index", Term.Term}, {"name", TermName(Term.Term)}, {"at", DateTimeArray(Term.At)}};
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

// The names of the day's public holidays.
Json HolidayNamesJson(const std::vector<DayMark>& Marks) {
    Json names = Json::array();
    for (const DayMark& mark : Marks)
        if (mark.Layer == HolidayLayer) names.push_back(mark.Name);
    return names;
}

// The day's marks of the layers beyond the holidays, under "marks", when it
// has any.
void AddOtherMarks(const std::vector<DayMark>& Marks, Json& Entry) {
    Json others = Json::array();
    for (const DayMark& mark : Marks) {
        if (mark.Layer == HolidayLayer) continue;
        Json one{{"kind", mark.Kind}, {"layer", mark.Layer}, {"name", mark.Name}, {"day_off", mark.DayOff}};
        if (mark.At) one["at"] = DateTimeArray(*mark.At);
        if (mark.National) one["national"] = true;
        if (mark.SunLongitude) one["sun_longitude"] = *mark.SunLongitude;
        others.push_back(std::move(one));
    }
    if (!others.empty()) Entry["marks"] = std::move(others);
}

}  // namespace

Json DateArray(const dates::CivilDate& Day) { return Json::array({Day.Year, Day.Month, Day.Day}); }

Json DateTimeArray(const dates::CivilDateTime& At) { return Json::array({At.Year, At.Month, At.Day, At.Hour, At.Minute}); }

Json DayJson(const DayFacts& Facts) {
    const LunisolarDate& lunar = Facts.Lunar;
    const SolarMonthTerms& terms = Facts.Terms;
    const LunationMoments& l = Facts.Lunation;
    Json eclipses = Json::array();
    for (const EclipseReport& eclipse : Facts.MonthEclipses) eclipses.push_back(EclipseJson(eclipse));

    const int yearIndex = Facts.Names.YearIndex, monthIndex = Facts.Names.MonthIndex, dayIndex = Facts.Names.DayIndex;
    Json day{
        {"model", Facts.Model->Name()},
        {"date", DateArray(Facts.Date)},
        {"julian", DateArray(Facts.Julian)},
        {"weekday", Facts.Weekday},
        {"weekday_name", WeekdayName(Facts.Weekday)},
        {"mansion", Facts.Mansion},
        {"mansion_name", MansionName(Facts.Mansion)},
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
          {"names", Json::array({CycleName(yearIndex), CycleName(monthIndex), CycleName(dayIndex)})}}},
        {"terms", Json::array({TermJson(terms.Opening), TermJson(terms.Middle), TermJson(terms.NextOpening)})},
        {"lunation",
         {{"new", MoonJson(l.NewMoon, l.NewMoonNode)},
          {"full", MoonJson(l.FullMoon, l.FullMoonNode)},
          {"next", MoonJson(l.NextNewMoon, l.NextNewMoonNode)}}},
        {"eclipses", std::move(eclipses)},
        {"holidays", HolidayNamesJson(Facts.Marks)},
    };
    AddOtherMarks(Facts.Marks, day);
    return day;
}

Json DayJson(const CalendarModel& Model, const dates::CivilDate& Day) {
    return DayJson(FactsOfDay(Model, Day, ReaderLayers(Model, Day, Day)));
}

Json DayJson(const dates::CivilDate& Day) { return DayJson(ClassicModel(), Day); }

Json MonthJson(const CalendarModel& Model, const MonthFacts& Month) {
    Json cells = Json::array();
    for (const SheetCell& cell : SheetCellsOf(Month, LayersShownIn(Model))) {
        Json lines = Json::array();
        for (const CellLine& line : cell.Lines) lines.push_back(Json{{"text", line.Text}, {"color", ColorName(line.Color)}});
        Json entry{{"index", cell.Index},
                   {"day", cell.Day},
                   {"visible", cell.Visible},
                   {"info", cell.IsInfo},
                   {"key", cell.Key},
                   {"lines", std::move(lines)}};
        if (cell.IsInfo) entry["caption"] = InfoCaption;
        if (cell.Visible && !cell.IsInfo) {
            const std::vector<DayMark>& marks = Month.Days[static_cast<size_t>(cell.Day - 1)].Marks;
            entry["holidays"] = HolidayNamesJson(marks);
            AddOtherMarks(marks, entry);
        }
        cells.push_back(std::move(entry));
    }
    return Json{{"model", Model.Name()}, {"year", Month.Year}, {"month", Month.Month}, {"cells", std::move(cells)}};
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

Json HolidaysJson(int32_t Year, const std::vector<MarkedDay>& Holidays) {
    Json list = Json::array();
    for (const MarkedDay& holiday : Holidays)
        list.push_back(Json{{"date", DateArray(holiday.Day)}, {"names", HolidayNamesJson(holiday.Marks)}});
    return Json{{"model", ModelName(ModelKind::Precise)}, {"year", Year}, {"holidays", std::move(list)}};
}

}  // namespace velmaro::cli
