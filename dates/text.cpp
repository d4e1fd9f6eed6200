#include "text.h"

#include <algorithm>

#include "utf8_text.h"

namespace velmaro {

bool AllDigits(std::string_view Text) noexcept {
    return !Text.empty() && std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Quoted(std::string_view Text) { return "\"" + std::string(Text) + "\""; }

std::string QuotedExcerpt(std::string_view Text) {
    std::string quoted = "\"";
    AppendRepairedUtf8(quoted, Text.substr(0, 100), true);
    return quoted + (Text.size() > 100 ? "...\"" : "\"");
}

}  // namespace velmaro
