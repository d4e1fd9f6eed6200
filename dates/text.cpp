#include "text.h"

#include <algorithm>

#include "utf8_text.h"

namespace velmaro {

bool AllDigits(std::string_view Text) noexcept {
    return !Text.empty() && std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; });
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
