#include "model_option.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include <CLI/CLI.hpp>

#include "usage_error.h"

namespace velmaro::cli {
namespace {

std::vector<std::string>& Notes() {
    static std::vector<std::string> notes;
    return notes;
}

void NoteOnce(const std::string& Note) {
    if (std::find(Notes().begin(), Notes().end(), Note) == Notes().end()) Notes().push_back(Note);
}

}  // namespace

void AddModelOption(CLI::App& Command, ModelOption& Option) {
    CLI::Option* precise = Command.add_flag(
        "--precise", Option.Precise,
        "Compute with the precise model: the official Korean calendar on the Swiss Ephemeris (years -2999 to 2999)");
    CLI::Option* classic = Command.add_flag(
        "--classic", Option.Classic,
        "Compute with the classic model (years -327290 to 327400). Without either: the precise model for the "
        "years -2999 to 2999, the classic beyond (or as VELMARO_MODEL says: auto, precise, classic)");
    precise->excludes(classic);
}

std::string WithEphemerisHelp(const std::string& Message) {
    if (Message.find("VELMARO_EPHEMERIS_PATH") != std::string::npos) return Message;
    return Message +
           "; install the package swe-basic-data, or set VELMARO_EPHEMERIS_PATH to the directory of the Swiss "
           "Ephemeris files";
}

const CalendarModel& OfficialModel() {
    try {
        return ReadyModel(ModelKind::Precise);
    } catch (const ModelDataError& error) {
        throw ModelDataError(WithEphemerisHelp(error.what()));
    }
}

bool HolidaysAvailable() {
    try {
        OfficialModel();
        return true;
    } catch (const ModelDataError& error) {
        NoteOnce("note: the public holidays are not shown: they are fixed on the official calendar, which needs "
                 "the Swiss Ephemeris (" +
                 std::string(error.what()) + ")");
        return false;
    }
}

std::vector<std::string> TakeNotes() {
    std::vector<std::string> notes;
    notes.swap(Notes());
    return notes;
}

ModelRequest RequestedModel(const ModelOption& Option) {
    if (Option.Precise) return ModelRequest::Precise;
    if (Option.Classic) return ModelRequest::Classic;
    const char* chosen = std::getenv("VELMARO_MODEL");
    if (chosen == nullptr || *chosen == '\0') return ModelRequest::Auto;
    std::string name(chosen);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name == "auto") return ModelRequest::Auto;
    if (name == "classic") return ModelRequest::Classic;
    if (name == "precise") return ModelRequest::Precise;
    throw UsageError("VELMARO_MODEL is \"" + std::string(chosen) + "\": it must be auto, classic or precise");
}

ModelKind ModelKindForYear(ModelRequest Request, int64_t Year) {
    switch (Request) {
        case ModelRequest::Classic: return ModelKind::Classic;
        case ModelRequest::Precise: return ModelKind::Precise;
        case ModelRequest::Auto: break;
    }
    // The official calendar's years are the precise model's (-2999 to 2999).
    const CalendarModel& official = ModelOfKind(ModelKind::Precise);
    return Year >= official.FirstYear() && Year <= official.LastYear() ? ModelKind::Precise : ModelKind::Classic;
}

const CalendarModel& ModelChoice::ForYear(int64_t Year) const {
    return ModelKindForYear(request_, Year) == ModelKind::Precise ? OfficialModel() : ReadyModel(ModelKind::Classic);
}

const CalendarModel& ModelChoice::ForYears(int64_t First, int64_t Last) const {
    const bool precise = ModelKindForYear(request_, First) == ModelKind::Precise &&
                         ModelKindForYear(request_, Last) == ModelKind::Precise;
    return precise ? OfficialModel() : ReadyModel(ModelKind::Classic);
}

}  // namespace velmaro::cli
