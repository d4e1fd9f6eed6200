// The registry of the models: each kind with its name and its one instance.
// A new model adds its kind to ModelKind and a row here.
#include <array>

#include "calendar_model.h"

namespace velmaro {
namespace {

struct ModelEntry {
    ModelKind Kind;
    const char* Name;
    const CalendarModel& (*Instance)();
};

constexpr std::array<ModelEntry, 2> Registry{{
    {ModelKind::Classic, "classic", &ClassicModel},
    {ModelKind::Precise, "precise", &PreciseModel},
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

const CalendarModel& ModelOfKind(ModelKind Kind) { return EntryOf(Kind).Instance(); }

const CalendarModel& ReadyModel(ModelKind Kind) {
    const CalendarModel& Model = ModelOfKind(Kind);
    Model.CheckData();
    return Model;
}

}  // namespace velmaro
