// The iCalendar writer: TEXT escaping, folding at 75 octets on character
// boundaries, the date and time values, and the calendar's shape.
#include "icalendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utf8_text.h"

namespace velmaro::cli {
namespace {

// The physical lines of a text, without their CRLF; fails on a bare LF or CR.
std::vector<std::string> PhysicalLines(const std::string& Text) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < Text.size()) {
        const size_t end = Text.find("\r\n", from);
        EXPECT_NE(end, std::string::npos) << "no CRLF at the end";
        if (end == std::string::npos) break;
        lines.push_back(Text.substr(from, end - from));
        EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos) << lines.back();
        from = end + 2;
    }
    return lines;
}

// RFC 5545 3.1: a CRLF followed by one blank is removed.
std::string Unfolded(const std::string& Text) {
    std::string out;
    for (size_t i = 0; i < Text.size(); ++i) {
        if (Text.compare(i, 3, "\r\n ") == 0) {
            i += 2;
            continue;
        }
        out += Text[i];
    }
    return out;
}

TEST(ICalendarText, EscapesWhatTextMustNotHold) {
    const struct {
        std::string In, Out;
    } cases[] = {
        {"생신", "생신"},
        {"a;b,c\\d", "a\\;b\\,c\\\\d"},
        {"line\nnext", "line\\nnext"},
        {"line\r\nnext", "line\\nnext"},
        {"\\n", "\\\\n"},
        {"colon: fine", "colon: fine"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeText(c.In), c.Out) << c.In;
}

TEST(ICalendarText, FoldsAt75OctetsWithoutSplittingCharacters) {
    const std::string lines[] = {
        "SUMMARY:short",
        "SUMMARY:" + std::string(67, 'a'),           // exactly 75
        "SUMMARY:" + std::string(68, 'a'),           // 76
        "SUMMARY:" + std::string(500, 'a'),
        "SUMMARY:" + std::string(66, 'a') + "가",   // 77: the character goes to the next line whole
        "DESCRIPTION:" + [] { std::string s; for (int i = 0; i < 60; ++i) s += "음력"; return s; }(),
        "SUMMARY:a" + [] { std::string s; for (int i = 0; i < 40; ++i) s += "\xF0\x9F\x8E\x82"; return s; }(),  // 4-byte
    };
    for (const std::string& line : lines) {
        std::string out;
        AppendContentLine(out, line);
        const std::vector<std::string> physical = PhysicalLines(out);
        ASSERT_FALSE(physical.empty());
        for (size_t i = 0; i < physical.size(); ++i) {
            EXPECT_LE(physical[i].size(), 75u) << physical[i];
            EXPECT_TRUE(IsValidUtf8(physical[i])) << "a character split at line " << i;
            if (i > 0) {
                EXPECT_EQ(physical[i][0], ' ');
                EXPECT_GT(physical[i].size(), 1u);
            }
            // Each line but the last is as full as its characters allow.
            if (i + 1 < physical.size()) {
                EXPECT_GT(physical[i].size(), 71u);
            }
        }
        EXPECT_EQ(physical.size() == 1, line.size() <= 75) << line;
        EXPECT_EQ(Unfolded(out), line + "\r\n");
    }
}

TEST(ICalendarText, DateAndTimeValues) {
    EXPECT_EQ(DateValue({2024, 2, 10}), "20240210");
    EXPECT_EQ(DateValue({1, 1, 1}), "00010101");
    EXPECT_EQ(DateValue({9999, 12, 31}), "99991231");
    EXPECT_THROW(DateValue({0, 12, 31}), std::out_of_range);
    EXPECT_THROW(DateValue({10000, 1, 1}), std::out_of_range);
    EXPECT_EQ(UtcDateTimeValue(0), "19700101T000000Z");
    EXPECT_EQ(UtcDateTimeValue(1700000000), "20231114T221320Z");
    EXPECT_EQ(UtcDateTimeValue(253402300799), "99991231T235959Z");
    EXPECT_THROW(UtcDateTimeValue(253402300800), std::out_of_range);
}

TEST(ICalendarText, CalendarOfAllDayEvents) {
    const std::vector<AllDayEvent> events{{"a@x", {2024, 12, 31}, "생신, 축하", "음력 12월 1일\n계산 모델: classic"}};
    const std::string text = CalendarText("-//Velmaro//test//KO", "20240101T000000Z", events);
    const std::vector<std::string> lines = PhysicalLines(text);
    const std::vector<std::string> expected{
        "BEGIN:VCALENDAR",      "VERSION:2.0",          "PRODID:-//Velmaro//test//KO",
        "CALSCALE:GREGORIAN",   "BEGIN:VEVENT",         "UID:a@x",
        "DTSTAMP:20240101T000000Z", "DTSTART;VALUE=DATE:20241231", "DTEND;VALUE=DATE:20250101",
        "SUMMARY:생신\\, 축하",  "DESCRIPTION:음력 12월 1일\\n계산 모델: classic",
        "TRANSP:TRANSPARENT",   "END:VEVENT",           "END:VCALENDAR"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(PhysicalLines(CalendarText("p", "s", {})).size(), 5u);
}

}  // namespace
}  // namespace velmaro::cli
