#include "text.h"

#include <cstring>

#include <algorithm>

#include "utf8_text.h"

namespace velmaro {

bool AllDigits(std::string_view Text) noexcept {
    return !Text.empty() && std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view WithoutBlanks(std::string_view Text) noexcept {
    while (!Text.empty() && IsBlank(Text.front())) Text.remove_prefix(1);
    while (!Text.empty() && IsBlank(Text.back())) Text.remove_suffix(1);
    return Text;
}

char* WriteNumber(char* Out, int64_t Value) noexcept {
    // Digits from the last, on the magnitude as unsigned: INT64_MIN too.
    char digits[24];
    char* start = digits + sizeof digits;
    uint64_t magnitude = Value < 0 ? 0 - static_cast<uint64_t>(Value) : static_cast<uint64_t>(Value);
    do {
        *--start = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (Value < 0) *--start = '-';
    const size_t length = static_cast<size_t>(digits + sizeof digits - start);
    std::memcpy(Out, start, length);
    return Out + length;
}

void AppendNumber(std::string& Out, int64_t Value) {
    char digits[24];
    Out.append(digits, WriteNumber(digits, Value));
}

std::string Quoted(std::string_view Text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : Text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            quoted += "\\x";
            quoted += Hex[byte >> 4];
            quoted += Hex[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string QuotedExcerpt(std::string_view Text) {
    std::string quoted = "\"";
    AppendRepairedUtf8(quoted, Text.substr(0, 100), true);
    return quoted + (Text.size() > 100 ? "...\"" : "\"");
}

}  // namespace velmaro
