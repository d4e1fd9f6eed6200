// The run-time library's conversions between integers and decimal text.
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

}  // namespace velmaro::toolkit
