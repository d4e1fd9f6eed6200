// Small pieces of text every layer writes or reads the same way: digits and
// quoted input in messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmaro {

// A blank between the words of a line: a space or a tab.
constexpr bool IsBlank(char C) noexcept { return C == ' ' || C == '\t'; }

// Text without the blanks around it: every date and line from outside is
// read so.
std::string_view WithoutBlanks(std::string_view Text) noexcept;

// Writes the decimal digits of Value (with a minus sign when negative) at
// Out, which has room for 20 characters, and returns their end. The fast
// output of convert and saju writes straight into its block with it.
char* WriteNumber(char* Out, int64_t Value) noexcept;

// Appends the decimal digits of Value, as WriteNumber writes them.
void AppendNumber(std::string& Out, int64_t Value);

// True for one or more ASCII digits and nothing else.
bool AllDigits(std::string_view Text) noexcept;

// Text in double quotes with its control characters escaped (\x00), so that
// a message stays one line that a NUL byte cannot cut short; other bytes as
// they are, for a message whose whole text is made safe where it is written
// (convert's lines, for one).
std::string Quoted(std::string_view Text);

// Text from outside in double quotes for a message written as it is: bytes
// that are not UTF-8 and control characters become U+FFFD, and only the first
// 100 bytes are shown, followed by "..." when there are more.
std::string QuotedExcerpt(std::string_view Text);

}  // namespace velmaro
