// The table of the kinds of day marks. A new kind is written in a file of its
// own as a function giving its MarkKind, declared and listed here.
#include <algorithm>
#include <vector>

#include "day_marks.h"
#include "day_marks_seam.h"

namespace velmaro {

// The kinds, each from its own file.
const MarkKind& HolidayMarkKind();  // holiday_marks.cpp

namespace {

std::vector<MarkKind>& Kinds() {
    static std::vector<MarkKind> Table{
        HolidayMarkKind(),
    };
    return Table;
}

}  // namespace

const std::vector<MarkKind>& MarkKinds() { return Kinds(); }

bool Shows(const MarkLayers& Layers, std::string_view Layer) {
    return std::find(Layers.begin(), Layers.end(), Layer) != Layers.end();
}

MarkLayers AllLayers() {
    MarkLayers Layers;
    for (const MarkKind& Kind : Kinds()) {
        if (!Shows(Layers, Kind.Layer)) Layers.push_back(Kind.Layer);
    }
    return Layers;
}

MarkLayers LayersShownIn(const CalendarModel& Model) {
    return Model.Kind() == ModelKind::Precise ? AllLayers() : MarkLayers{};
}

std::vector<DatedMark> MarksBetween(const CalendarModel& Model, const dates::CivilDate& First,
                                    const dates::CivilDate& Last, const MarkLayers& Layers) {
    std::vector<DatedMark> Marks;
    if (Layers.empty()) return Marks;
    for (const MarkKind& Kind : Kinds()) {
        if (Shows(Layers, Kind.Layer) && Kind.Covers(First, Last)) Kind.Between(Model, First, Last, Marks);
    }
    // Each kind gives its marks in date order; a stable sort keeps a day's
    // marks in the order of the kinds.
    std::stable_sort(Marks.begin(), Marks.end(),
                     [](const DatedMark& A, const DatedMark& B) { return A.Day < B.Day; });
    return Marks;
}

std::vector<MarkedDay> MarkedDays(std::vector<DatedMark> Marks) {
    std::vector<MarkedDay> Days;
    for (DatedMark& Dated : Marks) {
        if (Days.empty() || !(Days.back().Day == Dated.Day)) Days.push_back({Dated.Day, {}});
        Days.back().Marks.push_back(std::move(Dated.Mark));
    }
    return Days;
}

std::vector<std::string> NamesOfKind(const std::vector<DayMark>& Marks, std::string_view Kind) {
    std::vector<std::string> Names;
    for (const DayMark& Mark : Marks) {
        if (Mark.Kind == Kind) Names.push_back(Mark.Name);
    }
    return Names;
}

std::string JoinedNames(const std::vector<std::string>& Names, std::string_view Separator) {
    std::string Text;
    for (size_t Index = 0; Index < Names.size(); ++Index) {
        if (Index > 0) Text += Separator;
        Text += Names[Index];
    }
    return Text;
}

void AddMarkKindForTesting(const MarkKind& Kind) { Kinds().push_back(Kind); }

void RemoveMarkKindForTesting(std::string_view Id) {
    std::erase_if(Kinds(), [Id](const MarkKind& Kind) { return Kind.Id == Id; });
}

}  // namespace velmaro
