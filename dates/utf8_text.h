// UTF-8 text from outside (lines of standard input, option values) made safe
// to echo: checked, repaired, cut without splitting a character, and quoted
// as a JSON string.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmaro {

// The Unicode replacement character U+FFFD, which stands for what cannot be
// shown.
inline constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// The length of the UTF-8 sequence that begins Text, or 0 when Text does not
// begin with a well-formed one (RFC 3629: no overlong forms, no surrogates,
// nothing above U+10FFFF).
size_t Utf8SequenceLength(std::string_view Text);

bool IsValidUtf8(std::string_view Text);

// True for the characters a line of text must not carry: the C0 controls,
// DEL and the C1 controls U+0080 to U+009F (given as its UTF-8 sequence).
bool IsControlCharacter(std::string_view Character);

// Appends Text with every byte that begins no well-formed sequence replaced
// by U+FFFD, and when ReplaceControls also every control character.
void AppendRepairedUtf8(std::string& Out, std::string_view Text, bool ReplaceControls);

// The longest prefix of Text of at most Bytes bytes that ends on a character
// boundary (Text being valid UTF-8; invalid bytes count as one character).
std::string_view Utf8Prefix(std::string_view Text, size_t Bytes);

// Text without a UTF-8 sequence that its end cuts short, for text cut at a
// byte count.
std::string_view WithoutCutCharacter(std::string_view Text);

// Appends Text (valid UTF-8) as a JSON string with its quotes: the quote, the
// backslash and the C0 controls escaped, everything else as it is.
void AppendJsonString(std::string& Out, std::string_view Text);

}  // namespace velmaro
