// velmaro-cli saju: the four pillars (사주팔자) of a birth, or of many births
// read one a line from standard input, always with the precise model.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "batch_server.h"
#include "four_pillars.h"
#include "line_reader.h"
#include "model_option.h"

namespace CLI {
class App;
}

namespace velmaro::cli {

struct SajuOptions {
    std::string Date;  // empty: births from standard input
    std::string Time;
    std::string Sex;
    bool Lunar = false;
    bool Leap = false;
    std::string Place;
    std::string Longitude;
    std::string Zone;
    std::string Clock = "mean";
    std::string Zi = "split";
    std::string Fold = "first";
    std::string Years;
    bool Json = false;
    ModelOption Model;  // --precise is accepted, --classic refused
};

CLI::App* AddSajuCommand(CLI::App& App, SajuOptions& Options);

// One chart (to Out, status 0) or, without a date, a line for every line of
// Input (status 1 when a line failed). A mistake in the options throws
// UsageError before anything is written.
int RunSaju(const SajuOptions& Options, ByteSource& Input, std::ostream& Out);

// The longest batch line read as a birth.
inline constexpr size_t LongestSajuLine = 200;

// What RunSaju does for each batch line: the settings of the options, a
// line in, a line out.
class SajuLines {
public:
    SajuLines(saju::FourPillars& Pillars, const saju::Birth& Settings, bool Lunar, bool Json);
    // Appends the output line; false when it failed (the batch server's
    // answer).
    bool Answer(const BatchLine& Line, std::string& Out);

private:
    saju::FourPillars& pillars_;
    saju::Birth settings_;
    bool lunar_, json_;
    std::string json_scratch_;
};

// The chart as text, and as the JSON object of the manual page (Years: the
// 세운 span, From > To for none).
std::string ChartText(const saju::Chart& C, const saju::Birth& B, std::string_view PlaceName, int32_t From, int32_t To);
void AppendChartJson(std::string& Out, const saju::Chart& C, const saju::Birth& B, int32_t From, int32_t To);

}  // namespace velmaro::cli
