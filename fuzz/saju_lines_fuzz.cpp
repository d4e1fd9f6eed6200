// Fuzz target: velmaro-cli saju on any input. The first byte chooses JSON,
// --lunar, the clock and the 子 rule; the second the size of the pieces the
// input arrives in. With the first byte's top bit set, the input's first line
// gives the values of --longitude and --years (its first two words), which
// either are refused with a UsageError or apply. Whatever the rest holds,
// the output is UTF-8 with one line for each line that is not blank, every
// JSON line is an object with the model and the input and either pillars or
// an error, every plain line has its columns, and the status is 1 exactly
// when some line failed.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_target.h"
#include "saju_command.h"
#include "usage_error.h"
#include "utf8_text.h"

namespace velmaro::fuzz {
namespace {

bool Blank(std::string_view Line) { return Line.find_first_not_of(" \t") == std::string_view::npos; }

std::vector<std::string_view> LinesOf(std::string_view Input) {
    std::vector<std::string_view> lines;
    while (!Input.empty()) {
        const size_t end = std::min(Input.find('\n'), Input.size());
        std::string_view line = Input.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        Input.remove_prefix(std::min(end + 1, Input.size()));
    }
    return lines;
}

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
        std::string longitude;
        words >> longitude >> options.Years;
        if (!longitude.empty()) options.Longitude = longitude;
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
    Check(IsValidUtf8(output), what + ": output is not UTF-8");
    Check(output.empty() || output.back() == '\n', what + ": output does not end a line");
    if (!options.Date.empty()) {
        Check(status == 0, what + ": a single chart with status " + std::to_string(status));
        return;
    }
    size_t expectedLines = 0;
    for (const std::string_view line : LinesOf(input))
        if (line.size() > cli::LongestSajuLine || !Blank(line)) ++expectedLines;
    size_t lines = 0, errors = 0;
    std::istringstream read(output);
    for (std::string line; std::getline(read, line); ++lines) {
        if (!options.Json) {
            const bool error = line.find("\terror: ") != std::string::npos;
            errors += error ? 1 : 0;
            Check(error || std::count(line.begin(), line.end(), '\t') >= 5, what + ": a line without its columns: " + line);
            continue;
        }
        Check(nlohmann::json::accept(line), what + ": not JSON: " + line);
        const nlohmann::json object = nlohmann::json::parse(line);
        Check(object.is_object() && object.at("model") == "precise" && object.at("input").is_string(), what + ": " + line);
        const bool answer = object.contains("pillars");
        Check(answer != object.contains("error"), what + ": neither or both pillars and error: " + line);
        errors += answer ? 0 : 1;
    }
    Check(lines == expectedLines, what + ": " + std::to_string(lines) + " lines for " + std::to_string(expectedLines));
    Check(status == (errors > 0 ? 1 : 0), what + ": status " + std::to_string(status));
}

}  // namespace
}  // namespace velmaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    return velmaro::fuzz::RunTarget(Data, Size, velmaro::fuzz::Run);
}
