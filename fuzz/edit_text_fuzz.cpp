// Fuzz target: reading the year and month edits. The window reads each edit's
// text, which Qt holds as UTF-16, as UTF-8 with the run-time library's
// StrToIntDef. For any bytes (read as they are, and as the edit would hold
// them after typing or pasting them) the reading is exactly that of the
// integer syntax: blanks, an optional sign, decimal digits or hexadecimal
// ones after "$" or "0x", nothing after, within 32 bits; any other text gives
// the default without a fault.
#include <QString>
#include <optional>
#include <string>

#include "fuzz_target.h"
#include "reference_calendar.h"
#include "rtl.h"

namespace velmaro::fuzz {
namespace {

std::optional<int32_t> ExpectedInteger(std::string_view Text) {
    while (!Text.empty() && Text.front() == ' ') Text.remove_prefix(1);
    bool Negative = false;
    if (!Text.empty() && (Text.front() == '-' || Text.front() == '+')) {
        Negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    int Base = 10;
    if (Text.substr(0, 1) == "$") {
        Base = 16;
        Text.remove_prefix(1);
    } else if (Text.size() > 2 && (Text.substr(0, 2) == "0x" || Text.substr(0, 2) == "0X")) {
        Base = 16;
        Text.remove_prefix(2);
    }
    if (Text.empty()) return std::nullopt;
    Int128 Magnitude = 0;
    for (const char C : Text) {
        int Digit = -1;
        if (C >= '0' && C <= '9') Digit = C - '0';
        if (Base == 16 && C >= 'a' && C <= 'f') Digit = C - 'a' + 10;
        if (Base == 16 && C >= 'A' && C <= 'F') Digit = C - 'A' + 10;
        if (Digit < 0) return std::nullopt;
        Magnitude = Magnitude * Base + Digit;
        if (Magnitude > (Int128{1} << 40)) return std::nullopt;  // far beyond 32 bits already
    }
    const Int128 Value = Negative ? -Magnitude : Magnitude;
    if (Value < INT32_MIN || Value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(Value);
}

void CheckReading(const std::string& Text) {
    const std::optional<int32_t> Expected = ExpectedInteger(Text);
    constexpr int32_t Untouched = 0x5EED;
    int32_t Value = Untouched;
    const bool Read = toolkit::TryStrToInt(Text, Value);
    const std::string Quoted = "\"" + Text + "\"";
    Check(Read == Expected.has_value(), "TryStrToInt " + Quoted + (Read ? " read " : " did not read ") + "it");
    Check(Value == (Read ? *Expected : Untouched), "TryStrToInt " + Quoted + " gave " + std::to_string(Value));
    // The window's defaults: 1998 for the year, 1 for the month.
    for (const int32_t Default : {1998, 1}) {
        Check(toolkit::StrToIntDef(Text, Default) == Expected.value_or(Default), "StrToIntDef " + Quoted);
    }
    if (Read) Check(toolkit::IntToStr(Value) == std::to_string(Value), "IntToStr " + std::to_string(Value));
}

void Run(FuzzInput& In) {
    const std::string_view Bytes = In.Rest();
    CheckReading(std::string(Bytes));
    // What an edit holds after the bytes are typed or pasted: invalid UTF-8
    // becomes U+FFFD.
    const QString Held = QString::fromUtf8(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
    CheckReading(Held.toStdString());
}

}  // namespace
}  // namespace velmaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    return velmaro::fuzz::RunTarget(Data, Size, velmaro::fuzz::Run);
}
