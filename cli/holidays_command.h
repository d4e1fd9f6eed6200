// velmaro-cli holidays YEAR: the public holidays of Korea in a year, on the
// official calendar.
#pragma once

#include <string>

#include "model_option.h"

namespace CLI {
class App;
}

namespace velmaro::cli {

struct HolidaysOptions {
    std::string Year;
    bool Json = false;
    bool Summary = false;  // the year in figures (workdays_command.h)
    ModelOption Model;  // accepted like everywhere; holidays are always the precise model's
};

CLI::App* AddHolidaysCommand(CLI::App& App, HolidaysOptions& Options);

std::string RunHolidays(const HolidaysOptions& Options);

}  // namespace velmaro::cli
