// Fuzz target: what ics reads and writes as text. On any bytes --lunar's
// MONTH-DAY is read as the number written (with L for a leap month) or
// refused with UsageError, a summary is accepted exactly when it is 1 to 200
// characters of UTF-8 without control characters and not all blanks, and a
// content line of escaped text is folded into physical lines of at most 75
// octets ending in CRLF that unfold to the line, with no UTF-8 character
// split; the escaping reads back as the text.
#include <string>

#include "fuzz_target.h"
#include "icalendar.h"
#include "ics_command.h"
#include "usage_error.h"
#include "utf8_text.h"

namespace velmaro::fuzz {
namespace {

// A number of one to four digits, or -1.
int Number(std::string_view Text) {
    if (Text.empty() || Text.size() > 4) return -1;
    int value = 0;
    for (const char c : Text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Reverses EscapeText.
std::string Unescaped(std::string_view Text) {
    std::string out;
    for (size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] != '\\' || i + 1 == Text.size()) {
            out += Text[i];
            continue;
        }
        const char next = Text[++i];
        out += next == 'n' ? '\n' : next;
    }
    return out;
}

void CheckMonthDay(std::string_view Text) {
    std::optional<cli::LunarMonthDay> read;
    try {
        read = cli::ParseLunarMonthDay(Text);
    } catch (const cli::UsageError&) {
    }
    std::string_view rest = Text;
    const bool leap = !rest.empty() && (rest.back() == 'L' || rest.back() == 'l');
    if (leap) rest.remove_suffix(1);
    const size_t dash = rest.find('-');
    const int month = dash == std::string_view::npos ? -1 : Number(rest.substr(0, dash));
    const int day = dash == std::string_view::npos ? -1 : Number(rest.substr(dash + 1));
    const bool expected = month >= 1 && month <= 12 && day >= 1 && day <= 30;
    Check(read.has_value() == expected, "ParseLunarMonthDay \"" + std::string(Text) + "\"");
    if (read) Check(read->Month == month && read->Day == day && read->Leap == leap, "ParseLunarMonthDay value");
}

void CheckSummaryRule(std::string_view Text) {
    bool accepted = true;
    try {
        cli::CheckSummary(Text);
    } catch (const cli::UsageError&) {
        accepted = false;
    }
    bool expected = IsValidUtf8(Text);
    size_t characters = 0;
    bool blank = true;
    for (size_t i = 0; expected && i < Text.size(); ++characters) {
        const size_t length = Utf8SequenceLength(Text.substr(i));
        const std::string_view character = Text.substr(i, length);
        if (IsControlCharacter(character)) expected = false;
        if (character != " ") blank = false;
        i += length;
    }
    expected = expected && !blank && characters <= cli::LongestSummary;
    Check(accepted == expected, "CheckSummary on " + std::to_string(Text.size()) + " bytes");
}

void CheckFolding(std::string_view Text) {
    const std::string escaped = cli::EscapeText(Text);
    std::string lineEndsNormalised;
    for (size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') continue;
        lineEndsNormalised += Text[i] == '\r' ? '\n' : Text[i];
    }
    Check(Unescaped(escaped) == lineEndsNormalised, "EscapeText does not read back");
    Check(escaped.find_first_of("\r\n") == std::string::npos, "EscapeText leaves a line break");

    const std::string line = "SUMMARY:" + escaped;
    std::string folded;
    cli::AppendContentLine(folded, line);
    std::string unfolded;
    size_t from = 0;
    const bool utf8 = IsValidUtf8(line);
    while (from < folded.size()) {
        const size_t end = folded.find("\r\n", from);
        Check(end != std::string::npos, "a physical line without CRLF");
        const std::string_view physical = std::string_view(folded).substr(from, end - from);
        Check(physical.size() <= 75, "a physical line of " + std::to_string(physical.size()) + " octets");
        Check(!utf8 || IsValidUtf8(physical), "a fold splits a UTF-8 character");
        Check(from == 0 || (physical.size() > 1 && physical[0] == ' '), "a continuation without its blank");
        unfolded += from == 0 ? physical : physical.substr(1);
        from = end + 2;
    }
    Check(unfolded == line, "the folded line does not unfold to itself");
}

void Run(FuzzInput& In) {
    const uint8_t which = In.Byte();
    const std::string_view text = In.Rest();
    if (which % 3 == 0) CheckMonthDay(text);
    else if (which % 3 == 1) CheckSummaryRule(text);
    else CheckFolding(text);
}

}  // namespace
}  // namespace velmaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    return velmaro::fuzz::RunTarget(Data, Size, velmaro::fuzz::Run);
}
