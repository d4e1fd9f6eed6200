// How a birth's wall-clock time is written, read the same way by every
// surface (the command line and the dialog), each in its own words.
#pragma once

#include <cstdint>
#include <string_view>

namespace velmaro::saju {

enum class TimeProblem : uint8_t {
    None,
    NotATime,    // not HOUR:MINUTE
    NoSuchTime,  // an hour past 23 or a minute past 59 (24:00, 23:60)
};

struct TimeReading {
    TimeProblem Problem = TimeProblem::NotATime;
    int16_t Hour = 0;    // with None: 0-23
    int16_t Minute = 0;  // with None: 0-59
};

// HOUR:MINUTE as a birth is written: the hour in one or two digits, the
// minute in two (14:30, 9:05, 0:05), nothing around them.
TimeReading ReadWallTime(std::string_view Text) noexcept;

}  // namespace velmaro::saju
