// Terminal columns taken by UTF-8 text: Hangul and Hanja are drawn two
// columns wide, everything else one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmaro {

// Columns of one code point.
int CodePointWidth(char32_t CodePoint);

// Columns of a UTF-8 text; a byte that does not start a valid sequence
// counts as one column.
size_t DisplayWidth(std::string_view Text);

// Text followed by blanks up to Width columns (unchanged when wider).
std::string PadToWidth(std::string_view Text, size_t Width);

}  // namespace velmaro
