#include "model_option.h"

#include <cstdlib>
#include <mutex>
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

const CalendarModel& OfficialModel() {
    // Checked once a run; a failed check is made, and reported, again on
    // every use.
    static std::mutex guard;
    static bool checked = false;
    const std::lock_guard<std::mutex> lock(guard);
    if (!checked) {
        UseEphemeris(EphemerisDirectory());
        checked = true;
    }
    return PreciseModel();
}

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
    return kind == ModelKind::Precise ? OfficialModel() : ClassicModel();
}

}  // namespace velmaro::cli
