// The calculation model of a command: --precise or --classic (before or
// after the command), else the environment variable VELMARO_MODEL ("auto",
// "classic" or "precise", in any letter case), else auto: the official
// calendar (the precise model) for the years it covers, the classic model
// beyond them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar_model.h"

namespace CLI {
class App;
}

namespace velmaro::cli {

// The model named by an option of the command (--classic, --precise: one per
// registered model), if any.
struct ModelOption {
    std::optional<ModelKind> Kind;
};

// Gives Command an option for each model; they exclude each other.
void AddModelOption(CLI::App& Command, ModelOption& Option);

// The model options given before the command count as the command's own; a
// different model on each side throws UsageError.
void TakeGlobalModel(const ModelOption& Global, ModelOption& Command);

// What was asked for, before a year is known: a model, or nothing for auto.
using ModelRequest = std::optional<ModelKind>;
// The option's model, else VELMARO_MODEL's; a VELMARO_MODEL that names no
// model throws UsageError.
ModelRequest RequestedModel(const ModelOption& Option);

// The one place where auto is resolved: the official calendar (the precise
// model) for the years -2999 to 2999, where it can be computed, the classic
// model for the years beyond. A forced model is kept whatever the year.
ModelKind ModelKindForYear(ModelRequest Request, int64_t Year);

// The calendar a date of Year is read in: that of the model for the year
// (CalendarModel::DayCalendar). A year the model does not compute is refused
// once the date is read; till then its days are the classic calendar's,
// whose years reach furthest.
dates::Calendar CalendarForYear(ModelRequest Request, int64_t Year);

// The model request of a run, resolved once from the options and
// VELMARO_MODEL; the model of each date follows from it.
class ModelChoice {
public:
    explicit ModelChoice(ModelRequest Request) : request_(Request) {}
    ModelRequest Request() const { return request_; }

    // The model for a year. The precise model's ephemeris files
    // (VELMARO_EPHEMERIS_PATH, else the Debian package's) are checked before
    // it is used; a Failure of kind Data names what is missing or damaged and
    // how to mend it.
    const CalendarModel& ForYear(int64_t Year) const;

    // One model for the years First to Last, for an output that must not
    // change models midway (an iCalendar file, whose UIDs name the model):
    // under auto the precise model where it covers both years, else the
    // classic.
    const CalendarModel& ForYears(int64_t First, int64_t Last) const;

private:
    ModelRequest request_;
};

// The precise model, its ephemeris checked, whatever the options say: the
// public holidays are fixed on the official calendar.
const CalendarModel& OfficialModel();

// Whether the public holidays can be named, which needs the official
// calendar's ephemeris. Without it a classic answer goes on without them,
// and a note for standard error says why (once a run).
bool HolidaysAvailable();

// The notes for standard error gathered during the run, each once; taking
// them empties the list.
std::vector<std::string> TakeNotes();

}  // namespace velmaro::cli
