// The day key: the text a sheet cell keeps to find its date again when it is
// clicked. "+2024y0305" is 5 March 2024, "-0044y0315" is 15 March of the
// astronomical year -44, "+2024y0300" is a blank cell of March 2024.
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "civil_date.h"
#include "day_key_text.h"
#include "month_sheet.h"
#include "text.h"

namespace velmaro {

namespace {

// A key names a month 1..12 and a day of that month, or day 0 for a blank
// cell; anything else would be read back as some other date. A date of the
// classic calendar, in any year, or of another model's calendar in that
// model's years (0-02-29 is the precise model's, 4000-02-29 no model's).
bool IsKeyDate(int32_t Year, int16_t Month, int16_t Day) {
    const dates::CivilDate Date{Year, Month, Day == 0 ? int16_t{1} : Day};
    if (dates::IsValid(Date, dates::Calendar::Classic)) return true;
    for (const ModelKind Kind : ModelKinds()) {
        const CalendarModel& Model = ModelOfKind(Kind);
        if (Year >= Model.FirstYear() && Year <= Model.LastYear() && Model.IsDate(Date)) return true;
    }
    return false;
}

void AppendTwoDigits(std::string& Text, int Value) {
    Text += static_cast<char>('0' + Value / 10);
    Text += static_cast<char>('0' + Value % 10);
}

[[noreturn]] void RejectKey(std::string_view Key, const char* Reason) {
    throw std::invalid_argument("not a day key: \"" + std::string(Key) + "\" (" + Reason +
                                "; expected a sign, a year of at least four digits, 'y' and "
                                "two digits each of month and day, e.g. +2024y0305)");
}

}  // namespace

std::string WriteDayKey(int32_t Year, int16_t Month, int16_t Day) {
    // Widened so that the magnitude of the lowest 32-bit year exists.
    const int64_t Magnitude = Year < 0 ? -static_cast<int64_t>(Year) : Year;
    const std::string Digits = std::to_string(Magnitude);

    std::string Key(1, Year < 0 ? '-' : '+');
    if (Digits.size() < 4) Key.append(4 - Digits.size(), '0');
    Key += Digits;
    Key += 'y';
    AppendTwoDigits(Key, Month);
    AppendTwoDigits(Key, Day);
    return Key;
}

std::string DayKey(int32_t Year, int16_t Month, int16_t Day) {
    if (!IsKeyDate(Year, Month, Day)) {
        throw std::invalid_argument("no day key for " + std::to_string(Year) + "-" +
                                    std::to_string(Month) + "-" + std::to_string(Day) +
                                    ": the month must be 1 to 12 and the day 0 to its last day");
    }
    return WriteDayKey(Year, Month, Day);
}

dates::CivilDate ReadDayKey(std::string_view Key) {
    if (Key.empty() || (Key.front() != '+' && Key.front() != '-')) {
        RejectKey(Key, "it does not begin with + or -");
    }
    const size_t YearEnd = Key.find('y');
    if (YearEnd == std::string_view::npos) RejectKey(Key, "it has no 'y'");

    const std::string_view YearDigits = Key.substr(1, YearEnd - 1);
    const std::string_view MonthDay = Key.substr(YearEnd + 1);
    if (YearDigits.empty() || !AllDigits(YearDigits)) {
        RejectKey(Key, "the year is not a row of digits");
    }
    if (MonthDay.size() != 4 || !AllDigits(MonthDay)) {
        RejectKey(Key, "month and day are not four digits");
    }

    int64_t Magnitude = 0;
    const auto [End, Error] =
        std::from_chars(YearDigits.data(), YearDigits.data() + YearDigits.size(), Magnitude);
    const int64_t Year = Key.front() == '-' ? -Magnitude : Magnitude;
    if (Error != std::errc() || End != YearDigits.data() + YearDigits.size() ||
        Year < INT32_MIN || Year > INT32_MAX) {
        RejectKey(Key, "the year is beyond 32 bits");
    }

    const dates::CivilDate Result{static_cast<int32_t>(Year),
                      static_cast<int16_t>((MonthDay[0] - '0') * 10 + (MonthDay[1] - '0')),
                      static_cast<int16_t>((MonthDay[2] - '0') * 10 + (MonthDay[3] - '0'))};
    if (!IsKeyDate(Result.Year, Result.Month, Result.Day)) {
        RejectKey(Key, "no such month or day");
    }
    // Only the one spelling DayKey writes is a key: "+02024y0305" or
    // "-0000y0101" are not.
    if (WriteDayKey(Result.Year, Result.Month, Result.Day) != Key) {
        RejectKey(Key, "the year is not written as a key writes it");
    }
    return Result;
}

}  // namespace velmaro
