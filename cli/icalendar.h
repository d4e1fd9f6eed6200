// The little of iCalendar (RFC 5545) that velmaro-cli writes: a VCALENDAR of
// all-day events, with TEXT escaped, content lines folded at 75 octets
// without splitting a UTF-8 character, and CRLF line ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "civil_date.h"

namespace velmaro::cli {

// A TEXT value (RFC 5545 3.3.11): backslash, semicolon and comma escaped with
// a backslash, a line break (LF or CRLF) written as \n.
std::string EscapeText(std::string_view Text);

// Appends one content line, folded (RFC 5545 3.1): no physical line longer
// than 75 octets before its CRLF, each continuation beginning with a space,
// and no break inside a UTF-8 sequence.
void AppendContentLine(std::string& Out, std::string_view Line);

// 20240210: a DATE value. The year must be 1 to 9999.
std::string DateValue(const dates::CivilDate& Day);

// 20240210T081500Z: a DATE-TIME value in UTC of seconds since 1970-01-01
// 00:00 UTC, between the years 1 and 9999.
std::string UtcDateTimeValue(int64_t Seconds);

struct AllDayEvent {
    std::string Uid;
    dates::CivilDate Day;  // DTSTART; DTEND is the next day
    std::string Summary;      // plain text, escaped when written
    std::string Description;  // plain text, lines separated by LF
};

// The whole calendar: VERSION:2.0, PRODID, CALSCALE:GREGORIAN, and a VEVENT
// for each event with its UID, DTSTAMP (Stamp, a DATE-TIME value), DTSTART
// and DTEND as dates, SUMMARY, DESCRIPTION and TRANSP:TRANSPARENT.
std::string CalendarText(std::string_view ProductId, std::string_view Stamp, const std::vector<AllDayEvent>& Events);

// The same in pieces, for a calendar written as its events are made: the
// lines before the events, one event, the line after them.
std::string CalendarStart(std::string_view ProductId);
std::string EventText(std::string_view Stamp, const AllDayEvent& Event);
std::string CalendarEnd();

}  // namespace velmaro::cli
