#include "model_option.h"

#include <cstdlib>
#include <string>

#include <CLI/CLI.hpp>

#include "usage_error.h"

namespace velmaro::cli {

void AddModelOption(CLI::App& Command, ModelOption& Option) {
    CLI::Option* precise = Command.add_flag(
        "--precise", Option.Precise,
        "Compute with the precise model: the official Korean calendar on the Swiss Ephemeris (years -2999 to 2999)");
    CLI::Option* classic =
        Command.add_flag("--classic", Option.Classic, "Compute with the classic model (the default; overrides VELMARO_MODEL)");
    precise->excludes(classic);
}

const CalendarModel& OfficialModel() { return ReadyModel(ModelKind::Precise); }

const CalendarModel& ChosenModel(const ModelOption& Option) {
    ModelKind kind = ModelKind::Classic;
    if (Option.Precise) {
        kind = ModelKind::Precise;
    } else if (!Option.Classic) {
        const char* chosen = std::getenv("VELMARO_MODEL");
        if (chosen != nullptr && *chosen != '\0') {
            const auto named = ModelKindNamed(chosen);
            if (!named) throw UsageError("VELMARO_MODEL is \"" + std::string(chosen) + "\": it must be classic or precise");
            kind = *named;
        }
    }
    return ReadyModel(kind);
}

}  // namespace velmaro::cli
