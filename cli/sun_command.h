// velmaro-cli sun DATE [--days N] [--place NAME | --longitude DEG --latitude
// DEG [--height M] --tz ZONE] [--json]: sunrise, the Sun's transit, sunset,
// the three twilights, moonrise, the Moon's transit, moonset and the Moon's
// age of each day at a place (sky_day.h), on the precise model.
#pragma once

#include <string>

#include "model_option.h"
#include "sky_day.h"

namespace CLI {
class App;
}

namespace velmaro::cli {

struct SunOptions {
    std::string Date;
    std::string Days;
    SkySiteArguments Site;
    bool Json = false;
    ModelOption Model;
};

inline constexpr int MostSunDays = 3660;

// The number of --days (1 when empty), or UsageError.
int ParseSunDays(const std::string& Text);

CLI::App* AddSunCommand(CLI::App& App, SunOptions& Options);

std::string RunSun(const SunOptions& Options);

}  // namespace velmaro::cli
