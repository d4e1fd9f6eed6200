#include "utf8_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace velmaro {
namespace {

bool IsContinuation(unsigned char Byte) { return (Byte & 0xC0) == 0x80; }

}  // namespace

size_t Utf8SequenceLength(std::string_view Text) {
    if (Text.empty()) return 0;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(Text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    size_t length = 0;
    // The second byte's range excludes the overlong forms (after E0 and F0),
    // the surrogates (after ED) and the code points past U+10FFFF (after F4).
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (Text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (!IsContinuation(byte(i))) return 0;
    return length;
}

bool IsValidUtf8(std::string_view Text) {
    for (size_t i = 0; i < Text.size();) {
        // Plain ASCII, the common case, a byte at a time without the call.
        if (static_cast<unsigned char>(Text[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t length = Utf8SequenceLength(Text.substr(i));
        if (length == 0) return false;
        i += length;
    }
    return true;
}

bool IsControlCharacter(std::string_view Character) {
    if (Character.empty()) return false;
    const auto lead = static_cast<unsigned char>(Character[0]);
    if (lead < 0x20 || lead == 0x7F) return true;
    return lead == 0xC2 && Character.size() >= 2 && static_cast<unsigned char>(Character[1]) <= 0x9F;
}

void AppendRepairedUtf8(std::string& Out, std::string_view Text, bool ReplaceControls) {
    for (size_t i = 0; i < Text.size();) {
        const size_t length = Utf8SequenceLength(Text.substr(i));
        if (length == 0) {
            Out += ReplacementCharacter;
            ++i;
            continue;
        }
        const std::string_view character = Text.substr(i, length);
        if (ReplaceControls && IsControlCharacter(character)) Out += ReplacementCharacter;
        else Out += character;
        i += length;
    }
}

std::string_view Utf8Prefix(std::string_view Text, size_t Bytes) {
    if (Text.size() <= Bytes) return Text;
    size_t end = 0;
    while (end < Text.size()) {
        const size_t length = std::max<size_t>(1, Utf8SequenceLength(Text.substr(end)));
        if (end + length > Bytes) break;
        end += length;
    }
    return Text.substr(0, end);
}

std::string_view WithoutCutCharacter(std::string_view Text) {
    // The last lead byte among the last four bytes, and whether its sequence
    // would need more bytes than remain.
    for (size_t back = 1; back <= std::min<size_t>(4, Text.size()); ++back) {
        const auto byte = static_cast<unsigned char>(Text[Text.size() - back]);
        if (IsContinuation(byte)) continue;
        const size_t needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return needed > back ? Text.substr(0, Text.size() - back) : Text;
    }
    return Text;
}

namespace {

// Whether any of the eight bytes of Word needs an escape in a JSON string: a
// control character (below 0x20), '"' or '\\'. Exact: a byte below 0x20
// borrows into its top bit, and a byte equal to one of the two becomes zero
// and does the same; a borrow from a byte that did not match happens only
// after one that did.
constexpr bool NeedsEscape(uint64_t Word) {
    constexpr uint64_t ones = 0x0101010101010101u, tops = 0x8080808080808080u;
    const auto zero = [](uint64_t W) { return (W - ones) & ~W & tops; };
    return (((Word - 0x20 * ones) & ~Word & tops) | zero(Word ^ ('"' * ones)) | zero(Word ^ ('\\' * ones))) != 0;
}

}  // namespace

void AppendJsonString(std::string& Out, std::string_view Text) {
    static constexpr char Hex[] = "0123456789abcdef";
    Out += '"';
    size_t plain = 0;  // the start of the characters not yet copied
    for (size_t i = 0; i < Text.size(); ++i) {
        // Eight bytes at a time past those that need no escape.
        uint64_t word = 0;
        while (i + 8 <= Text.size() && (std::memcpy(&word, Text.data() + i, 8), !NeedsEscape(word))) i += 8;
        if (i == Text.size()) break;
        const auto c = static_cast<unsigned char>(Text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        Out.append(Text, plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"': Out += "\\\""; break;
            case '\\': Out += "\\\\"; break;
            case '\n': Out += "\\n"; break;
            case '\r': Out += "\\r"; break;
            case '\t': Out += "\\t"; break;
            case '\b': Out += "\\b"; break;
            case '\f': Out += "\\f"; break;
            default:
                Out += "\\u00";
                Out += Hex[c >> 4];
                Out += Hex[c & 0xF];
        }
    }
    Out.append(Text, plain, Text.size() - plain);
    Out += '"';
}

}  // namespace velmaro
