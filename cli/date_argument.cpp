#include "date_argument.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "civil_date.h"
#include "julian.h"
#include "lunar_dates.h"
#include "text.h"
#include "usage_error.h"

namespace velmaro::cli {
namespace {

constexpr const char* DateForm = "expected YEAR-MONTH-DAY such as 2024-02-10 or -44-3-15";

// A decimal integer with an optional sign when Signed. Numbers too long for
// 64 bits keep their sign and saturate: they are out of every range checked
// below, and the messages quote the text, not the value.
std::optional<int64_t> ReadInteger(std::string_view Text, bool Signed) {
    bool negative = false;
    if (Signed && !Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
        negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    if (!AllDigits(Text)) return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
    if (error == std::errc::result_out_of_range) value = std::numeric_limits<int64_t>::max();
    (void)end;
    return negative ? -value : value;
}

// Lunar is for the lunar year of a lunisolar date, which may be the one
// before the first accepted year: that year's last month holds the first
// accepted days.
int32_t CheckYear(int64_t Year, std::string_view Text, bool Lunar = false) {
    const YearRange& accepted = AcceptedYears();
    if (Year < accepted.First - (Lunar ? 1 : 0) || Year > accepted.Last)
        throw UsageError("year " + std::string(Text) + " is outside the accepted years " +
                         std::to_string(accepted.First) + " to " + std::to_string(accepted.Last));
    return static_cast<int32_t>(Year);
}

int16_t CheckMonth(int64_t Month, std::string_view Text) {
    if (Month < 1 || Month > 12)
        throw UsageError("month " + std::string(Text) + " is not between 1 and 12");
    return static_cast<int16_t>(Month);
}

struct DateFields {
    int32_t Year = 0;
    int16_t Month = 0;
    int64_t Day = 0;
    std::string_view DayText;
};

// Splits YEAR-MONTH-DAY and checks year and month; the day's range depends
// on the calendar and is checked by the caller.
DateFields ReadDate(std::string_view Text, bool Lunar = false) {
    std::string_view rest = Text;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) rest.remove_prefix(1);
    std::vector<std::string_view> parts;
    for (size_t from = 0;;) {
        const size_t dash = rest.find('-', from);
        parts.push_back(rest.substr(from, dash == std::string_view::npos ? rest.npos : dash - from));
        if (dash == std::string_view::npos) break;
        from = dash + 1;
    }
    if (parts.size() != 3 || !AllDigits(parts[0]) || !AllDigits(parts[1]) || !AllDigits(parts[2]))
        throw UsageError("invalid date " + Quoted(Text) + ": " + DateForm);

    const std::string_view yearText = Text.substr(0, Text.size() - rest.size() + parts[0].size());
    DateFields fields;
    fields.Year = CheckYear(*ReadInteger(yearText, true), yearText, Lunar);
    fields.Month = CheckMonth(*ReadInteger(parts[1], false), parts[1]);
    fields.Day = *ReadInteger(parts[2], false);
    fields.DayText = parts[2];
    return fields;
}

}  // namespace

const YearRange& AcceptedYears() {
    static const YearRange years = [] {
        YearRange range{ModelOfKind(ModelKinds().front()).FirstYear(), ModelOfKind(ModelKinds().front()).LastYear()};
        for (const ModelKind kind : ModelKinds()) {
            range.First = std::min(range.First, ModelOfKind(kind).FirstYear());
            range.Last = std::max(range.Last, ModelOfKind(kind).LastYear());
        }
        return range;
    }();
    return years;
}

std::string YearsText(const CalendarModel& Model) { return ModelYearsText(Model); }

void CheckYearOf(const CalendarModel& Model, int32_t Year, std::string_view What) {
    if (Year < Model.FirstYear() || Year > Model.LastYear())
        throw UsageError(std::string(What) + " is outside " + YearsText(Model));
}

void CheckLunarYearOf(const CalendarModel& Model, int32_t LunarYear, std::string_view What) {
    if (LunarYear < Model.FirstYear() - 1 || LunarYear > Model.LastYear())
        throw UsageError(std::string(What) + " is outside " + YearsText(Model));
}

int32_t ParseYear(std::string_view Text) {
    const auto year = ReadInteger(Text, true);
    if (!year) throw UsageError("invalid year " + Quoted(Text) + ": expected a whole number such as 2024 or -44");
    return CheckYear(*year, Text);
}

int16_t ParseMonth(std::string_view Text) {
    const auto month = ReadInteger(Text, true);
    if (!month) throw UsageError("invalid month " + Quoted(Text) + ": expected a number from 1 to 12");
    return CheckMonth(*month, Text);
}

dates::CivilDate ParseCivilDate(std::string_view Text, ModelRequest Request) {
    const DateFields fields = ReadDate(Text);
    const int length = dates::DaysInMonth(fields.Year, fields.Month, CalendarForYear(Request, fields.Year));
    if (fields.Day < 1 || fields.Day > length)
        throw UsageError("day " + std::string(fields.DayText) + " is not between 1 and " + std::to_string(length) +
                         " in " + std::to_string(fields.Year) + "-" + std::to_string(fields.Month));
    return dates::CivilDate{fields.Year, fields.Month, static_cast<int16_t>(fields.Day)};
}

dates::CivilDate ParseJulianDate(std::string_view Text, ModelRequest Request) {
    const DateFields fields = ReadDate(Text);
    const int length = dates::JulianDaysInMonth(fields.Year, fields.Month);
    if (fields.Day < 1 || fields.Day > length)
        throw UsageError("day " + std::string(fields.DayText) + " is not between 1 and " + std::to_string(length) +
                         " in the Julian " + std::to_string(fields.Year) + "-" + std::to_string(fields.Month));
    const dates::SerialDay day = dates::SerialDayOf(dates::JulianDate{fields.Year, fields.Month, static_cast<int>(fields.Day)});
    // The day's year in the ISO calendar chooses the model, whose calendar
    // then names the day.
    const int32_t year = dates::DateOf(day, dates::Calendar::Gregorian).Year;
    const dates::CivilDate date = dates::DateOf(day, CalendarForYear(Request, year));
    const YearRange& accepted = AcceptedYears();
    if (date.Year < accepted.First || date.Year > accepted.Last)
        throw UsageError("Julian date " + std::string(Text) + " is Gregorian " + std::to_string(date.Year) + "-" +
                         std::to_string(date.Month) + "-" + std::to_string(date.Day) +
                         ", outside the accepted years " + std::to_string(accepted.First) + " to " +
                         std::to_string(accepted.Last));
    return date;
}

dates::CivilDate JulianOf(const dates::CivilDate& Day, const CalendarModel& Model) {
    const dates::JulianDate julian = dates::JulianDateOf(Model.SerialDayOf(Day));
    return dates::CivilDate{static_cast<int32_t>(julian.Year), static_cast<int16_t>(julian.Month),
                            static_cast<int16_t>(julian.Day)};
}

std::optional<dates::CivilDate> ReadCivilDate(std::string_view Text, ModelRequest Request) noexcept {
    // YYYY-MM-DD, the form most lines have, read at its fixed places; the
    // same checks follow as for any other form.
    const auto digit = [&](size_t At) { return static_cast<unsigned>(Text[At] - '0'); };
    if (Text.size() == 10 && Text[4] == '-' && Text[7] == '-') {
        bool digits = true;
        for (const size_t at : {0, 1, 2, 3, 5, 6, 8, 9}) digits = digits && digit(at) <= 9;
        if (digits) {
            const auto year = static_cast<int32_t>(digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3));
            const auto month = static_cast<int16_t>(digit(5) * 10 + digit(6));
            const auto day = static_cast<int16_t>(digit(8) * 10 + digit(9));
            if (year > AcceptedYears().Last || month < 1 || month > 12) return std::nullopt;  // 4 digits: 0 or later
            // Every month has its 28th; past it the month's length is its calendar's.
            if (day < 1 || (day > 28 && day > dates::DaysInMonth(year, month, CalendarForYear(Request, year))))
                return std::nullopt;
            return dates::CivilDate{year, month, day};
        }
    }
    // The numbers saturate far beyond every range, as ReadInteger's do.
    constexpr int64_t Saturated = int64_t{1} << 40;
    size_t at = 0;
    const auto number = [&](int64_t& Value) {
        const size_t first = at;
        Value = 0;
        for (; at < Text.size() && Text[at] >= '0' && Text[at] <= '9'; ++at)
            Value = std::min(Value * 10 + (Text[at] - '0'), Saturated);
        return at > first;
    };
    const auto dash = [&] { return at < Text.size() && Text[at++] == '-'; };
    bool negative = false;
    if (!Text.empty() && (Text[0] == '+' || Text[0] == '-')) {
        negative = Text[0] == '-';
        ++at;
    }
    int64_t year = 0, month = 0, day = 0;
    if (!number(year) || !dash() || !number(month) || !dash() || !number(day) || at != Text.size()) return std::nullopt;
    if (negative) year = -year;
    if (year < AcceptedYears().First || year > AcceptedYears().Last || month > 12 || day > 31) return std::nullopt;
    const dates::CivilDate date{static_cast<int32_t>(year), static_cast<int16_t>(month), static_cast<int16_t>(day)};
    if (!dates::IsValid(date, CalendarForYear(Request, date.Year))) return std::nullopt;
    return date;
}

LunarQuery ParseLunarDate(std::string_view Text, bool Leap) {
    const DateFields fields = ReadDate(Text, true);
    if (fields.Day < 1 || fields.Day > 30)
        throw UsageError("lunar day " + std::string(fields.DayText) + " is not between 1 and 30");
    return LunarQuery{fields.Year, fields.Month, static_cast<int16_t>(fields.Day), Leap};
}

}  // namespace velmaro::cli
