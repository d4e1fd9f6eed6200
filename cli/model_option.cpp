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

bool HolidaysAvailable() {
    try {
        OfficialModel();
        return true;
    } catch (const Failure& error) {
        if (error.Kind() != FailureKind::Data) throw;
        NoteOnce("note: the public holidays are not shown: they are fixed on the official calendar, which needs "
                 "the Swiss Ephemeris (" +
                 error.Text() + ")");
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


const CalendarModel& ModelChoice::ForYear(int64_t Year) const {
    return ReadyModel(ModelKindForYear(request_, Year));
}

const CalendarModel& ModelChoice::ForYears(int64_t First, int64_t Last) const {
    const ModelKind first = ModelKindForYear(request_, First);
    return ReadyModel(first == ModelKindForYear(request_, Last) ? first : BeyondOfficialKind);
}

const CalendarModel& OfficialModel() { return ReadyModel(OfficialKind); }

}  // namespace velmaro::cli
