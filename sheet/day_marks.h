// Day marks: what a calendar prints on a day beyond its dates and names, a
// public holiday today and the almanac's days next. A mark has a kind (a rule
// that finds its days), a name, perhaps an instant, whether the day is a day
// off, and the layer it belongs to: the group of marks a reader chooses to
// see or not. The month sheet, the day details, velmaro-cli's day, month,
// JSON and iCalendar output all show the marks of the layers they are given,
// whatever their kinds, so a new kind is its rule's own file (listed in
// sheet/CMakeLists.txt) and one row in the table of kinds (mark_kinds.cpp).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar_model.h"
#include "civil_date.h"

namespace velmaro {

// The layer of the public holidays, and the kind of mark of each name of a
// holiday.
inline constexpr std::string_view HolidayLayer = "holidays";
inline constexpr std::string_view HolidayMarkKindId = "holiday";

struct DayMark {
    std::string_view Kind;   // the id of its kind, "holiday"
    std::string_view Layer;  // "holidays"
    std::string Name;        // "설날"
    std::optional<dates::CivilDateTime> At;  // the instant the mark names, if it names one
    bool DayOff = false;
    friend bool operator==(const DayMark&, const DayMark&) = default;
};

// A mark on its day.
struct DatedMark {
    dates::CivilDate Day;
    DayMark Mark;
    friend bool operator==(const DatedMark&, const DatedMark&) = default;
};

// A kind of mark: the rule that finds its days. Both functions are given.
struct MarkKind {
    std::string_view Id;       // what the JSON output and the iCalendar UIDs call it: "holiday"
    std::string_view Layer;    // "holidays"
    std::string_view Caption;  // what a line naming the day's marks of the kind begins with: "공휴일"
    // Whether its days are fixed on the official calendar, so that they need
    // the precise model's ephemeris whatever model a sheet shows.
    bool OnOfficialCalendar = false;
    // Whether the kind can have a day among First..Last.
    bool (*Covers)(const dates::CivilDate& First, const dates::CivilDate& Last) = nullptr;
    // Appends the marks of the kind on the dates First..Last in date order;
    // Model is the model the day is shown in.
    void (*Between)(const CalendarModel& Model, const dates::CivilDate& First, const dates::CivilDate& Last,
                    std::vector<DatedMark>& Marks) = nullptr;
};

// Every kind, in the order a day's marks are listed.
const std::vector<MarkKind>& MarkKinds();

// The layers a reader sees: their names, in any order.
using MarkLayers = std::vector<std::string_view>;
bool Shows(const MarkLayers& Layers, std::string_view Layer);

// The layers whose kinds can have a day among First..Last, of those in
// Layers; those on the official calendar only while Available() says it can
// be computed (it is asked once, and only when such a kind is wanted).
template <typename AvailableFunction>
MarkLayers LayersCovering(const MarkLayers& Layers, const dates::CivilDate& First, const dates::CivilDate& Last,
                          AvailableFunction&& Available) {
    MarkLayers Covering;
    std::optional<bool> Official;
    for (const MarkKind& Kind : MarkKinds()) {
        if (!Shows(Layers, Kind.Layer) || Shows(Covering, Kind.Layer) || !Kind.Covers(First, Last)) continue;
        if (Kind.OnOfficialCalendar) {
            if (!Official) Official = Available();
            if (!*Official) continue;
        }
        Covering.push_back(Kind.Layer);
    }
    return Covering;
}

// Every layer of the kinds, once each.
MarkLayers AllLayers();

// The layers the window's sheet and details show in a model: every layer
// with the precise model, which computes the official calendar the holidays
// are fixed on; none with the classic model.
MarkLayers LayersShownIn(const CalendarModel& Model);

// The marks of the kinds of Layers on the dates First..Last, in date order
// (a day's marks in the order of the kinds).
std::vector<DatedMark> MarksBetween(const CalendarModel& Model, const dates::CivilDate& First,
                                    const dates::CivilDate& Last, const MarkLayers& Layers);

// The days among marks in date order, each with its marks.
struct MarkedDay {
    dates::CivilDate Day;
    std::vector<DayMark> Marks;
};
std::vector<MarkedDay> MarkedDays(std::vector<DatedMark> Marks);

// The names of the marks of a kind, in their order.
std::vector<std::string> NamesOfKind(const std::vector<DayMark>& Marks, std::string_view Kind);

// "설날, 대체공휴일(설날)": names as a line lists them.
std::string JoinedNames(const std::vector<std::string>& Names, std::string_view Separator = ", ");

}  // namespace velmaro
