// velmaro-cli month [YEAR [MONTH]]: a month as a text calendar, Sunday first,
// or its 42 cells as JSON.
#pragma once

#include <string>

#include "model_option.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace velmaro::cli {

struct MonthOptions {
    std::string Year;
    std::string Month;
    bool Json = false;
    std::string Color = "auto";
    ModelOption Model;
    const CLI::Option* YearGiven = nullptr;   // given, even if empty
    const CLI::Option* MonthGiven = nullptr;
};

CLI::App* AddMonthCommand(CLI::App& App, MonthOptions& Options);

// The command's whole output. ColorsByDefault: colour when --color is auto.
std::string RunMonth(const MonthOptions& Options, const ModelChoice& Models, bool ColorsByDefault);

}  // namespace velmaro::cli
