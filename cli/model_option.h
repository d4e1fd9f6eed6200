// The calculation model of a command: --precise or --classic, else the
// environment variable VELMARO_MODEL ("classic" or "precise"), else classic.
#pragma once

#include "calendar_model.h"

namespace CLI {
class App;
}

namespace velmaro::cli {

struct ModelOption {
    bool Precise = false;
    bool Classic = false;
};

// Gives Command the two options, which exclude each other.
void AddModelOption(CLI::App& Command, ModelOption& Option);

// The model chosen. A VELMARO_MODEL that names no model throws UsageError.
// The precise model's ephemeris files (VELMARO_EPHEMERIS_PATH, else the
// Debian package's) are checked before it is used; ModelDataError names what
// is missing or damaged.
const CalendarModel& ChosenModel(const ModelOption& Option);

// The precise model, its ephemeris checked, whatever the options say: the
// public holidays are fixed on the official calendar.
const CalendarModel& OfficialModel();

}  // namespace velmaro::cli
