#include "icalendar.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "utf8_text.h"

namespace velmaro::cli {
namespace {

constexpr size_t LongestLine = 75;  // octets, without the CRLF

}  // namespace

std::string EscapeText(std::string_view Text) {
    std::string escaped;
    escaped.reserve(Text.size() + 8);
    for (size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case ';': escaped += "\\;"; break;
            case ',': escaped += "\\,"; break;
            case '\n': escaped += "\\n"; break;
            case '\r':
                if (i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
                escaped += "\\n";
                break;
            default: escaped += c;
        }
    }
    return escaped;
}

void AppendContentLine(std::string& Out, std::string_view Line) {
    // The first physical line holds 75 octets; each continuation a space
    // and 74 more.
    std::string_view part = Utf8Prefix(Line, LongestLine);
    Out += part;
    Line.remove_prefix(part.size());
    while (!Line.empty()) {
        part = Utf8Prefix(Line, LongestLine - 1);
        if (part.empty()) part = Line.substr(0, 1);  // no character fits: only for invalid text
        Out += "\r\n ";
        Out += part;
        Line.remove_prefix(part.size());
    }
    Out += "\r\n";
}

std::string DateValue(const dates::CivilDate& Day) {
    if (Day.Year < 1 || Day.Year > 9999) throw std::out_of_range("iCalendar dates have the years 1 to 9999");
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d", static_cast<int>(Day.Year), Day.Month, Day.Day);
    return text;
}

std::string UtcDateTimeValue(int64_t Seconds) {
    const auto time = static_cast<std::time_t>(Seconds);
    std::tm utc{};
    if (static_cast<int64_t>(time) != Seconds || gmtime_r(&time, &utc) == nullptr || utc.tm_year + 1900 < 1 ||
        utc.tm_year + 1900 > 9999)
        throw std::out_of_range("iCalendar times have the years 1 to 9999");
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::string CalendarStart(std::string_view ProductId) {
    std::string text;
    AppendContentLine(text, "BEGIN:VCALENDAR");
    AppendContentLine(text, "VERSION:2.0");
    AppendContentLine(text, "PRODID:" + std::string(ProductId));
    AppendContentLine(text, "CALSCALE:GREGORIAN");
    return text;
}

std::string EventText(std::string_view Stamp, const AllDayEvent& Event) {
    std::string text;
    const auto line = [&](std::string_view Name, std::string_view Value) {
        AppendContentLine(text, std::string(Name) + ":" + std::string(Value));
    };
    line("BEGIN", "VEVENT");
    line("UID", Event.Uid);
    line("DTSTAMP", Stamp);
    line("DTSTART;VALUE=DATE", DateValue(Event.Day));
    // RFC 5545 counts in the proleptic Gregorian calendar.
    line("DTEND;VALUE=DATE", DateValue(dates::AddDays(Event.Day, 1, dates::Calendar::Gregorian)));
    line("SUMMARY", EscapeText(Event.Summary));
    line("DESCRIPTION", EscapeText(Event.Description));
    line("TRANSP", "TRANSPARENT");
    line("END", "VEVENT");
    return text;
}

std::string CalendarEnd() { return "END:VCALENDAR\r\n"; }

std::string CalendarText(std::string_view ProductId, std::string_view Stamp, const std::vector<AllDayEvent>& Events) {
    std::string text = CalendarStart(ProductId);
    for (const AllDayEvent& event : Events) text += EventText(Stamp, event);
    return text + CalendarEnd();
}

}  // namespace velmaro::cli
