// velmaro-cli ics: lunisolar anniversaries and the public holidays as an
// iCalendar file (RFC 5545) of all-day events, for any calendar program.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "calendar_model.h"
#include "model_option.h"

namespace CLI {
class App;
}

namespace velmaro::cli {

struct IcsOptions {
    std::vector<std::string> Lunar;    // M-D or M-DL, one for each summary
    std::vector<std::string> Summary;
    bool Leap = false;
    bool Holidays = false;
    std::vector<std::string> Layers;  // layers of day marks, by name (--holidays is the layer "holidays")
    std::string From;
    std::string To;
    ModelOption Model;
};

CLI::App* AddIcsCommand(CLI::App& App, IcsOptions& Options);

// Writes the calendar to Out as its events are made, in date order. Any
// mistake in the options, more than MostIcsEvents events among them, throws
// UsageError before anything is written; a failed write StreamError.
void WriteIcs(const IcsOptions& Options, const ModelChoice& Models, std::ostream& Out);
inline constexpr int64_t MostIcsEvents = 100000;

// The whole calendar text, as WriteIcs writes it.
std::string RunIcs(const IcsOptions& Options, const ModelChoice& Models);

// A lunisolar month and day as --lunar takes them: "3-15", and "3-15L" for
// the leap month. Throws UsageError.
struct LunarMonthDay {
    int16_t Month = 0;
    int16_t Day = 0;
    bool Leap = false;
};
LunarMonthDay ParseLunarMonthDay(std::string_view Text);

// Refuses a summary that is empty, longer than LongestSummary characters,
// not UTF-8 or holding control characters, with a UsageError.
inline constexpr size_t LongestSummary = 200;
void CheckSummary(std::string_view Summary);

// "음력 3월 15일", "음력 윤3월 15일".
std::string KoreanLunarDate(int16_t Month, int16_t Day, bool Leap);

// The events' UIDs: a 64-bit FNV-1a hash of Key in hexadecimal at the
// domain of the project's home page.
std::string EventUid(std::string_view Key);

// The DTSTAMP of the run: SOURCE_DATE_EPOCH when it is set (seconds since
// 1970, for output that is the same on every run), else the current time.
std::string RunStamp();

}  // namespace velmaro::cli
