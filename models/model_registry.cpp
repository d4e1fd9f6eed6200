// The registry of the models: each kind with its name and its one instance.
// A new model adds its kind to ModelKind and a row here.
#include <array>
#include <string>

#include "calendar_model.h"

namespace velmaro {
namespace {

struct ModelEntry {
    ModelKind Kind;
    const char* Name;
    const char* Word;
    const char* Summary;
    const CalendarModel& (*Instance)();
};

constexpr std::array<ModelEntry, 2> Registry{{
    {ModelKind::Classic, "classic", "기본 계산", "the program's own theory of the sun and moon", &ClassicModel},
    {ModelKind::Precise, "precise", "정밀 계산", "the official Korean calendar's rules on the Swiss Ephemeris", &PreciseModel},
}};

const ModelEntry& EntryOf(ModelKind Kind) {
    for (const ModelEntry& Entry : Registry) {
        if (Entry.Kind == Kind) return Entry;
    }
    return Registry.front();
}

}  // namespace

const std::vector<ModelKind>& ModelKinds() {
    static const std::vector<ModelKind> Kinds = [] {
        std::vector<ModelKind> All;
        for (const ModelEntry& Entry : Registry) All.push_back(Entry.Kind);
        return All;
    }();
    return Kinds;
}

const char* ModelName(ModelKind Kind) { return EntryOf(Kind).Name; }

std::optional<ModelKind> ModelKindNamed(std::string_view Name) {
    for (const ModelEntry& Entry : Registry) {
        if (Name == Entry.Name) return Entry.Kind;
    }
    return std::nullopt;
}

const char* ModelWord(ModelKind Kind) { return EntryOf(Kind).Word; }

const char* ModelSummary(ModelKind Kind) { return EntryOf(Kind).Summary; }

std::optional<ModelKind> ModelKindOfOption(std::string_view Argument) {
    if (Argument.substr(0, 2) != "--") return std::nullopt;
    return ModelKindNamed(Argument.substr(2));
}

// The options are named newest model first, as the usage lines list them.
std::string ModelOptionsConflictText() {
    std::string Text;
    for (size_t Index = Registry.size(); Index-- > 0;) {
        if (!Text.empty()) Text += Index == 0 ? " and " : ", ";
        Text += "--";
        Text += Registry[Index].Name;
    }
    return Text + " exclude each other";
}

const CalendarModel& ModelOfKind(ModelKind Kind) { return EntryOf(Kind).Instance(); }

const CalendarModel& ReadyModel(ModelKind Kind) {
    const CalendarModel& Model = ModelOfKind(Kind);
    Model.CheckData();
    return Model;
}

}  // namespace velmaro
