// velmaro-cli almanac YEAR (or --from YEAR --to YEAR): every dated entry of
// the years on the official calendar in date order, as Korea's official
// almanac lists its special days (특일), with the layers of a wall calendar:
// national days, public holidays, the 24 terms, the sundry days (잡절), the
// lunar festivals (명절), the moon's phases and the days without 손.
#pragma once

#include <string>
#include <vector>

#include "model_option.h"

namespace CLI {
class App;
}

namespace velmaro::cli {

struct AlmanacOptions {
    std::string Year;
    std::string From;
    std::string To;
    std::vector<std::string> Kinds;  // of the entries' kinds; every kind when empty
    bool Json = false;
    ModelOption Model;  // accepted like everywhere; the almanac is always the precise model's
};

CLI::App* AddAlmanacCommand(CLI::App& App, AlmanacOptions& Options);

std::string RunAlmanac(const AlmanacOptions& Options);

}  // namespace velmaro::cli
