// velmaro-cli solar LUNAR-DATE [--leap]: the Gregorian date(s) of a
// lunisolar date.
#pragma once

#include <string>

#include "calendar_model.h"
#include "civil_date.h"
#include "model_option.h"

namespace CLI {
class App;
}

namespace velmaro::cli {

struct SolarOptions {
    std::string LunarDate;
    bool Leap = false;
    bool Json = false;
    bool Julian = false;  // the dates written are Julian
    ModelOption Model;
};

CLI::App* AddSolarCommand(CLI::App& App, SolarOptions& Options);

std::string RunSolar(const SolarOptions& Options, const ModelChoice& Models);

// 2024-02-10, -44-03-15: the form the commands read, month and day padded.
std::string IsoDate(const dates::CivilDate& Day);

// "계산 모델: precise\n": the last line of the plain outputs that name their
// model at the end (day, solar, holidays).
std::string ModelLine(const CalendarModel& Model);

}  // namespace velmaro::cli
