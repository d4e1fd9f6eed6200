#include "rtl.h"

#include <limits>

namespace velmaro::toolkit {
namespace {

int DigitValue(char Character, int Base) {
    if (Character >= '0' && Character <= '9') return Character - '0';
    if (Base == 16 && Character >= 'a' && Character <= 'f') return Character - 'a' + 10;
    if (Base == 16 && Character >= 'A' && Character <= 'F') return Character - 'A' + 10;
    return -1;
}

}  // namespace

std::string IntToStr(int64_t Value) { return std::to_string(Value); }

bool TryStrToInt(std::string_view Text, int32_t& Value) {
    size_t i = 0;
    while (i < Text.size() && Text[i] == ' ') ++i;
    bool negative = false;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) negative = Text[i++] == '-';
    int base = 10;
    if (i < Text.size() && Text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < Text.size() && Text[i] == '0' && (Text[i + 1] == 'x' || Text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == Text.size()) return false;
    // The magnitude stops one past the largest that a 32-bit value can take.
    constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t magnitude = 0;
    for (; i < Text.size(); ++i) {
        const int digit = DigitValue(Text[i], base);
        if (digit < 0) return false;
        magnitude = magnitude * base + digit;
        if (magnitude > limit) return false;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int32_t>::max()) return false;
    Value = static_cast<int32_t>(value);
    return true;
}

int32_t StrToIntDef(std::string_view Text, int32_t Default) {
    int32_t value = Default;
    return TryStrToInt(Text, value) ? value : Default;
}

}  // namespace velmaro::toolkit
