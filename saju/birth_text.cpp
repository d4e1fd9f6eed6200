#include "birth_text.h"

namespace velmaro::saju {

TimeReading ReadWallTime(std::string_view Text) noexcept {
    TimeReading reading;
    const size_t colon = Text.find(':');
    if (colon == std::string_view::npos) return reading;
    const std::string_view hour = Text.substr(0, colon), minute = Text.substr(colon + 1);
    if (hour.empty() || hour.size() > 2 || minute.size() != 2) return reading;
    int values[2] = {0, 0};
    int* value = values;
    for (const std::string_view part : {hour, minute}) {
        for (const char c : part) {
            if (c < '0' || c > '9') return reading;
            *value = *value * 10 + (c - '0');
        }
        ++value;
    }
    reading.Hour = static_cast<int16_t>(values[0]);
    reading.Minute = static_cast<int16_t>(values[1]);
    reading.Problem = values[0] > 23 || values[1] > 59 ? TimeProblem::NoSuchTime : TimeProblem::None;
    return reading;
}

}  // namespace velmaro::saju
