#include "calendar_model.h"

namespace velmaro {

const char* ModelName(ModelKind Kind) { return Kind == ModelKind::Precise ? "precise" : "classic"; }

std::optional<ModelKind> ModelKindNamed(std::string_view Name) {
    if (Name == "classic") return ModelKind::Classic;
    if (Name == "precise") return ModelKind::Precise;
    return std::nullopt;
}

const CalendarModel& ModelOfKind(ModelKind Kind) {
    return Kind == ModelKind::Precise ? PreciseModel() : ClassicModel();
}

}  // namespace velmaro
