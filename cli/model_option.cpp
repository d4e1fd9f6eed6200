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

// The model the official calendar is computed in, and the one beyond its
// years: what auto chooses between.
constexpr ModelKind OfficialKind = ModelKind::Precise;
constexpr ModelKind BeyondOfficialKind = ModelKind::Classic;

// "auto, classic or precise".
std::string RequestNames() {
    std::string names = "auto";
    const std::vector<ModelKind>& kinds = ModelKinds();
    for (size_t i = 0; i < kinds.size(); ++i) names += std::string(i + 1 == kinds.size() ? " or " : ", ") + ModelName(kinds[i]);
    return names;
}

}  // namespace

void AddModelOption(CLI::App& Command, ModelOption& Option) {
    // Newest model first, as the program's usage lines list them.
    std::vector<CLI::Option*> added;
    const std::vector<ModelKind>& kinds = ModelKinds();
    for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind) {
        const CalendarModel& model = ModelOfKind(*kind);
        const ModelKind chosen = *kind;
        added.push_back(Command.add_flag_callback(
            std::string("--") + ModelName(chosen), [&Option, chosen] { Option.Kind = chosen; },
            std::string("Compute with the ") + ModelName(chosen) + " model: " + ModelSummary(chosen) + " (years " +
                std::to_string(model.FirstYear()) + " to " + std::to_string(model.LastYear()) + ")"));
    }
    for (CLI::Option* one : added) {
        for (CLI::Option* other : added) {
            if (one != other) one->excludes(other);
        }
    }
}

void TakeGlobalModel(const ModelOption& Global, ModelOption& Command) {
    if (Global.Kind && Command.Kind && *Global.Kind != *Command.Kind) throw UsageError(ModelOptionsConflictText());
    if (!Command.Kind) Command.Kind = Global.Kind;
}

std::string WithEphemerisHelp(const std::string& Message) {
    if (Message.find("VELMARO_EPHEMERIS_PATH") != std::string::npos) return Message;
    return Message +
           "; install the package swe-basic-data, or set VELMARO_EPHEMERIS_PATH to the directory of the Swiss "
           "Ephemeris files";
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
    if (Option.Kind) return Option.Kind;
    const char* chosen = std::getenv("VELMARO_MODEL");
    if (chosen == nullptr || *chosen == '\0') return std::nullopt;
    std::string name(chosen);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name == "auto") return std::nullopt;
    if (const std::optional<ModelKind> kind = ModelKindNamed(name)) return kind;
    throw UsageError("VELMARO_MODEL is \"" + std::string(chosen) + "\": it must be " + RequestNames());
}

ModelKind ModelKindForYear(ModelRequest Request, int64_t Year) {
    if (Request) return *Request;
    const CalendarModel& official = ModelOfKind(OfficialKind);
    return Year >= official.FirstYear() && Year <= official.LastYear() ? OfficialKind : BeyondOfficialKind;
}

dates::Calendar CalendarForYear(ModelRequest Request, int64_t Year) {
    const CalendarModel& model = ModelOfKind(ModelKindForYear(Request, Year));
    return Year >= model.FirstYear() && Year <= model.LastYear() ? model.DayCalendar() : dates::Calendar::Classic;
}

// A model whose data is missing says how to mend it.
const CalendarModel& ReadyModelWithHelp(ModelKind Kind) {
    try {
        return ReadyModel(Kind);
    } catch (const ModelDataError& error) {
        throw ModelDataError(WithEphemerisHelp(error.what()));
    }
}

const CalendarModel& ModelChoice::ForYear(int64_t Year) const {
    return ReadyModelWithHelp(ModelKindForYear(request_, Year));
}

const CalendarModel& ModelChoice::ForYears(int64_t First, int64_t Last) const {
    const ModelKind first = ModelKindForYear(request_, First);
    return ReadyModelWithHelp(first == ModelKindForYear(request_, Last) ? first : BeyondOfficialKind);
}

const CalendarModel& OfficialModel() { return ReadyModelWithHelp(OfficialKind); }

}  // namespace velmaro::cli
