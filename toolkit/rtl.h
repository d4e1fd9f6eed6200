// The run-time library's conversions between integers and decimal text, and
// the current local date.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmaro::toolkit {

std::string IntToStr(int64_t Value);

// Reads a signed 32-bit integer: blanks before it, then an optional sign,
// then decimal digits, or hexadecimal ones after "$" or "0x". Nothing may
// follow. False, and Value untouched, for any other text and for a number
// beyond the 32-bit range.
bool TryStrToInt(std::string_view Text, int32_t& Value);
int32_t StrToIntDef(std::string_view Text, int32_t Default);

struct TDateParts {
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
};

// Today's date on the local clock.
TDateParts CurrentDate();

}  // namespace velmaro::toolkit
