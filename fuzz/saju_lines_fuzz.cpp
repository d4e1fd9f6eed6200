// Fuzz target: velmaro-cli saju on any input. The first byte chooses JSON,
// --lunar, the clock and the 子 rule; the second the size of the pieces the
// input arrives in. With the first byte's top bit set, the input's first line
// gives the values of --longitude and --years (its first two words), which
// either are refused with a UsageError or apply. Whatever the rest holds,
// the output keeps the batch commands' promises (batch_lines.h).
#include <algorithm>
#include <sstream>
#include <string>

#include "batch_lines.h"
#include "fuzz_target.h"
#include "saju_command.h"
#include "usage_error.h"

namespace velmaro::fuzz {
namespace {

void Run(FuzzInput& In) {
    const uint8_t flags = In.Byte();
    const size_t chunk = 1 + In.Byte() % 64;
    std::string_view input = In.Rest();

    cli::SajuOptions options;
    options.Json = (flags & 1) != 0;
    options.Lunar = (flags & 2) != 0;
    static const char* const clocks[] = {"mean", "apparent", "wall", "mean"};
    static const char* const rules[] = {"split", "jasi", "midnight", "split"};
    options.Clock = clocks[(flags >> 2) & 3];
    options.Zi = rules[(flags >> 4) & 3];
    if ((flags & 0x80) != 0) {
        const size_t end = std::min(input.find('\n'), input.size());
        std::istringstream words{std::string(input.substr(0, end))};
        words >> options.Longitude >> options.Years;
        input.remove_prefix(std::min(end + 1, input.size()));
        // --years goes with one birth only: give one.
        if (!options.Years.empty()) {
            options.Date = "2000-01-01";
            options.Time = "12:00";
            options.Sex = "m";
        }
    }
    const std::string what = "saju (flags " + std::to_string(flags) + ")";
    cli::StringSource source(std::string(input), chunk);
    std::ostringstream out;
    int status = 0;
    try {
        status = cli::RunSaju(options, source, out);
    } catch (const cli::UsageError& error) {
        Check(out.str().empty(), what + ": output before a refusal");
        Check(std::string(error.what()).find('\n') == std::string::npos, what + ": a refusal of several lines");
        return;
    }
    const std::string output = out.str();
    if (!options.Date.empty()) {
        Check(IsValidUtf8(output), what + ": output is not UTF-8");
        Check(status == 0, what + ": a single chart with status " + std::to_string(status));
        return;
    }
    CheckBatchOutput({what, options.Json, cli::LongestSajuLine, "pillars", "precise", 5}, input, output, status);
}

}  // namespace
}  // namespace velmaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    return velmaro::fuzz::RunTarget(Data, Size, velmaro::fuzz::Run);
}
