// velmaro-cli day DATE: the details of a day, as the window shows them on a
// click, or its values as JSON.
#pragma once

#include <string>

#include "model_option.h"
#include "sky_day.h"

namespace CLI {
class App;
}

namespace velmaro::cli {

struct DayOptions {
    std::string Date;
    bool Json = false;
    bool Julian = false;  // DATE is a Julian date
    SkySiteArguments Site;  // with a place, the day's Sun and Moon there
    ModelOption Model;
};

CLI::App* AddDayCommand(CLI::App& App, DayOptions& Options);

std::string RunDay(const DayOptions& Options, const ModelChoice& Models);

}  // namespace velmaro::cli
