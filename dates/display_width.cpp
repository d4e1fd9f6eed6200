#include "display_width.h"

#include <array>
#include <utility>

namespace velmaro {
namespace {

// East Asian wide ranges that Korean calendar texts use.
constexpr std::array<std::pair<char32_t, char32_t>, 11> WideRanges{{
    {0x1100, 0x115F},    // Hangul Jamo, leading consonants
    {0x2E80, 0x303E},    // CJK radicals, ideographic description, CJK symbols and punctuation
    {0x3041, 0x33FF},    // kana, Bopomofo, Hangul compatibility Jamo, CJK enclosed and compatibility
    {0x3400, 0x4DBF},    // CJK unified ideographs, extension A
    {0x4E00, 0x9FFF},    // CJK unified ideographs
    {0xA960, 0xA97F},    // Hangul Jamo extended A
    {0xAC00, 0xD7A3},    // Hangul syllables
    {0xF900, 0xFAFF},    // CJK compatibility ideographs
    {0xFE30, 0xFE4F},    // CJK compatibility forms
    {0xFF00, 0xFF60},    // full-width forms
    {0x20000, 0x3FFFD},  // CJK unified ideographs, supplementary planes
}};

// Decodes the sequence at Text[At]; gives the code point and its length in
// bytes, or length 0 for an invalid sequence.
std::pair<char32_t, size_t> Decode(std::string_view Text, size_t At) {
    const auto lead = static_cast<unsigned char>(Text[At]);
    size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) return {lead, 1};
    if (lead >= 0xC2 && lead <= 0xDF) { length = 2; code = lead & 0x1F; }
    else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; code = lead & 0x0F; }
    else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; code = lead & 0x07; }
    else return {0, 0};
    if (At + length > Text.size()) return {0, 0};
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(Text[At + i]);
        if ((next & 0xC0) != 0x80) return {0, 0};
        code = (code << 6) | (next & 0x3F);
    }
    return {code, length};
}

}  // namespace

int CodePointWidth(char32_t CodePoint) {
    for (const auto& [first, last] : WideRanges)
        if (CodePoint >= first && CodePoint <= last) return 2;
    return 1;
}

size_t DisplayWidth(std::string_view Text) {
    size_t width = 0;
    for (size_t at = 0; at < Text.size();) {
        const auto [code, length] = Decode(Text, at);
        if (length == 0) {
            ++width;
            ++at;
            continue;
        }
        width += static_cast<size_t>(CodePointWidth(code));
        at += length;
    }
    return width;
}

std::string PadToWidth(std::string_view Text, size_t Width) {
    std::string padded(Text);
    const size_t width = DisplayWidth(Text);
    if (width < Width) padded.append(Width - width, ' ');
    return padded;
}

}  // namespace velmaro
