// velmaro-cli workdays: business days (영업일) counted from one date to
// another, stepped from a date, or listed, on the gov, private or krx
// calendar (business_days.h); and the figures of a year's holidays that
// velmaro-cli holidays --summary prints.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model_option.h"

namespace CLI {
class App;
}

namespace velmaro::cli {

struct WorkdaysOptions {
    std::vector<std::string> Dates;  // FROM TO, or FROM with --add
    std::string Add;                 // N, when stepping
    std::string Calendar = "gov";
    bool List = false;
    bool Json = false;
    ModelOption Model;  // accepted like everywhere; the holidays are always the precise model's
};

CLI::App* AddWorkdaysCommand(CLI::App& App, WorkdaysOptions& Options);

std::string RunWorkdays(const WorkdaysOptions& Options);

// The year's holidays in figures: plain, ending with the model's line, or as
// one JSON object.
std::string HolidaySummaryText(int32_t Year, bool Json);

}  // namespace velmaro::cli
