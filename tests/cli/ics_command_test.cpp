// velmaro-cli ics in the process: reading --lunar and the summaries, the
// mistakes refused before anything is written, each year's event on the
// model's date (or the usual substitute), stable UIDs and the DTSTAMP.
#include "ics_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calendar_model.h"
#include "date_argument.h"
#include "icalendar.h"
#include "lunar_search.h"
#include "model_option.h"
#include "official_holidays.h"
#include "usage_error.h"

namespace velmaro::cli {
namespace {

using Event = std::map<std::string, std::string>;  // property name (before ; or :) to its value

// The events of a calendar text, its lines unfolded.
std::vector<Event> Events(const std::string& Text) {
    std::string unfolded;
    for (size_t i = 0; i < Text.size(); ++i) {
        if (Text.compare(i, 3, "\r\n ") == 0) i += 2;
        else unfolded += Text[i];
    }
    std::vector<Event> events;
    size_t from = 0;
    for (size_t end; (end = unfolded.find("\r\n", from)) != std::string::npos; from = end + 2) {
        const std::string line = unfolded.substr(from, end - from);
        const size_t colon = line.find(':');
        const std::string name = line.substr(0, std::min(colon, line.find(';')));
        if (line == "BEGIN:VEVENT") events.emplace_back();
        else if (!events.empty() && name != "END") events.back()[name] = line.substr(colon + 1);
    }
    return events;
}

std::string Compact(const dates::CivilDate& Day) { return DateValue(Day); }

// The command with the model its options name, as the command line resolves it.
std::string RunIcs(const IcsOptions& Options) { return cli::RunIcs(Options, ModelChoice(RequestedModel(Options.Model))); }

IcsOptions Lunar(std::vector<std::string> Dates, std::vector<std::string> Summaries, int32_t From, int32_t To,
                 bool Precise = false) {
    IcsOptions options;
    options.Lunar = std::move(Dates);
    options.Summary = std::move(Summaries);
    options.From = std::to_string(From);
    options.To = std::to_string(To);
    options.Model.Kind = Precise ? ModelKind::Precise : ModelKind::Classic;
    return options;
}

class FixedStamp : public ::testing::Test {
protected:
    void SetUp() override { setenv("SOURCE_DATE_EPOCH", "1700000000", 1); }
    void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }
};

TEST(IcsArguments, LunarMonthDays) {
    const struct {
        std::string Text;
        int16_t Month, Day;
        bool Leap;
    } valid[] = {{"3-15", 3, 15, false}, {"3-15L", 3, 15, true}, {"12-30l", 12, 30, true}, {"01-01", 1, 1, false}};
    for (const auto& c : valid) {
        const LunarMonthDay date = ParseLunarMonthDay(c.Text);
        EXPECT_EQ(date.Month, c.Month) << c.Text;
        EXPECT_EQ(date.Day, c.Day) << c.Text;
        EXPECT_EQ(date.Leap, c.Leap) << c.Text;
    }
    const struct {
        std::string Text, Message;
    } invalid[] = {
        {"13-1", "lunar month 13"},   {"0-1", "lunar month 0"},    {"3-31", "lunar day 31"},
        {"3-0", "lunar day 0"},       {"3", "expected MONTH-DAY"}, {"3-", "expected MONTH-DAY"},
        {"-3-1", "expected MONTH-DAY"}, {"3-15-1", "expected MONTH-DAY"}, {"L3-15", "expected MONTH-DAY"},
        {"3-15LL", "expected MONTH-DAY"}, {"", "expected MONTH-DAY"},  {"99999-1", "expected MONTH-DAY"},
        {"3-1\xFF", "expected MONTH-DAY"},
    };
    for (const auto& c : invalid) {
        try {
            ParseLunarMonthDay(c.Text);
            ADD_FAILURE() << c.Text << " was read";
        } catch (const UsageError& error) {
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
    }
}

TEST(IcsArguments, Summaries) {
    for (const std::string& ok : std::vector<std::string>{"생신", "a", " x ", "설, 추석; \\ 모두", std::string(200, 'a'),
                                 [] { std::string s; for (int i = 0; i < 200; ++i) s += "가"; return s; }()})
        EXPECT_NO_THROW(CheckSummary(ok)) << ok;
    for (const std::string& bad : std::vector<std::string>{"", "   ", std::string(201, 'a'), "line\nbreak", "tab\there", "cr\r",
                                  std::string("nul\0", 4), "del\x7F", "c1\xC2\x85", "bad\xFF"})
        EXPECT_THROW(CheckSummary(bad), UsageError) << ::testing::PrintToString(bad);
}

TEST_F(FixedStamp, MistakesAreRefusedBeforeAnythingIsWritten) {
    IcsOptions holidays;
    holidays.Holidays = true;
    holidays.From = "1948";
    holidays.To = "2001";
    IcsOptions nothing;
    nothing.From = nothing.To = "2024";
    const struct {
        IcsOptions Options;
        std::string Message;
    } cases[] = {
        {Lunar({"3-15"}, {}, 2024, 2025), "each --lunar needs a --summary of its own"},
        {Lunar({"3-15"}, {"a", "b"}, 2024, 2025), "each --lunar needs a --summary of its own"},
        {nothing, "nothing to write"},
        {Lunar({"3-15"}, {"a"}, 2025, 2024), "--from 2025 is after --to 2024"},
        {Lunar({"3-15"}, {"a"}, 1000, 2000), "spans 1001 years, more than 1000"},
        {Lunar({"3-15"}, {"a"}, 0, 10), "outside the years 1 to 3999 of iCalendar dates"},
        {Lunar({"3-15"}, {"a"}, 3990, 4000), "outside the years 1 to 3999"},
        {Lunar({"3-15"}, {"a"}, 2990, 3000, true), "outside the precise model's years -2999 to 2999"},
        {Lunar({"12-29"}, {"a"}, 2999, 2999, true), "falls outside the precise model's years"},
        {Lunar({"3-31"}, {"a"}, 2024, 2025), "lunar day 31"},
        {Lunar({"13-1"}, {"a"}, 2024, 2025), "lunar month 13"},
        {Lunar({"3-1"}, {""}, 2024, 2025), "summary is empty"},
        {Lunar({"3-1"}, {"a\nb"}, 2024, 2025), "control character"},
        {Lunar({"3-1", "3-1"}, {"a", "a"}, 2024, 2025), "given twice"},
        {holidays, "--holidays covers the years 1949 to 2100"},
    };
    for (const auto& c : cases) {
        try {
            RunIcs(c.Options);
            ADD_FAILURE() << c.Message << ": no error";
        } catch (const UsageError& error) {
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
    }
    setenv("SOURCE_DATE_EPOCH", "yesterday", 1);
    EXPECT_THROW(RunIcs(Lunar({"3-1"}, {"a"}, 2024, 2025)), UsageError);
}

// Day 30 where the month has it, else day 29, said in the description.
TEST_F(FixedStamp, EachYearOnTheModelsDateOrTheLastDayOfTheMonth) {
    for (const bool precise : {false, true}) {
        const CalendarModel& model = precise ? OfficialModel() : ClassicModel();
        const std::vector<Event> events = Events(RunIcs(Lunar({"3-30"}, {"생신"}, 2000, 2040, precise)));
        ASSERT_EQ(events.size(), 41u);
        int substitutes = 0;
        for (int32_t year = 2000; year <= 2040; ++year) {
            const Event& event = events[year - 2000];
            const LunarSearch thirtieth = SearchSolarDates(model, {year, 3, 30, false});
            const bool exists = thirtieth.Result == LunarSearch::Outcome::Found;
            const dates::CivilDate day = exists ? thirtieth.Dates.front() : FindSolarDates(model, {year, 3, 29, false}).front();
            EXPECT_EQ(event.at("DTSTART"), Compact(day)) << year;
            EXPECT_EQ(event.at("DTEND"), Compact(AddDays(day, 1))) << year;
            EXPECT_EQ(event.at("SUMMARY"), "생신");
            const std::string& description = event.at("DESCRIPTION");
            EXPECT_EQ(description.rfind(exists ? "음력 3월 30일" : "음력 3월 29일\\n이 해에는 음력 3월 30일이 없어", 0), 0u)
                << description;
            EXPECT_NE(description.find(std::string("계산 모델: ") + model.Name()), std::string::npos);
            substitutes += exists ? 0 : 1;
        }
        EXPECT_GT(substitutes, 5);
        EXPECT_LT(substitutes, 36);
    }
}

// A leap date in the leap month where the year has one, else in the ordinary
// month of its number.
TEST_F(FixedStamp, LeapDatesFallBackToTheOrdinaryMonth) {
    IcsOptions options = Lunar({"2-1"}, {"윤달 생일"}, 2015, 2035);
    options.Leap = true;  // the same as 2-1L
    const std::string text = RunIcs(options);
    EXPECT_EQ(text, RunIcs(Lunar({"2-1L"}, {"윤달 생일"}, 2015, 2035)));
    const std::vector<Event> events = Events(text);
    ASSERT_EQ(events.size(), 21u);
    int leapYears = 0;
    for (int32_t year = 2015; year <= 2035; ++year) {
        const LunarSearch leap = SearchSolarDates(ClassicModel(), {year, 2, 1, true});
        const bool exists = leap.Result == LunarSearch::Outcome::Found;
        const dates::CivilDate day = exists ? leap.Dates.front() : FindSolarDates(ClassicModel(), {year, 2, 1, false}).front();
        EXPECT_EQ(events[year - 2015].at("DTSTART"), Compact(day)) << year;
        const std::string& description = events[year - 2015].at("DESCRIPTION");
        EXPECT_EQ(description.rfind(exists ? "음력 윤2월 1일" : "음력 2월 1일\\n이 해에는 음력 윤2월 1일이 없어", 0), 0u)
            << description;
        leapYears += exists ? 1 : 0;
    }
    EXPECT_EQ(leapYears, 1);  // 2023
}

// The same input, the same UIDs, whatever the time; another summary, model
// or date, others.
TEST_F(FixedStamp, UidsAreStableAndUnique) {
    const IcsOptions options = Lunar({"1-1", "8-15"}, {"설", "추석"}, 2000, 2100);
    const std::vector<Event> first = Events(RunIcs(options));
    setenv("SOURCE_DATE_EPOCH", "1800000000", 1);
    const std::vector<Event> second = Events(RunIcs(options));
    ASSERT_EQ(first.size(), 202u);
    ASSERT_EQ(second.size(), first.size());
    std::set<std::string> uids;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].at("UID"), second[i].at("UID"));
        EXPECT_NE(first[i].at("DTSTAMP"), second[i].at("DTSTAMP"));
        EXPECT_TRUE(first[i].at("UID").ends_with("@velmaro.example.org")) << first[i].at("UID");
        uids.insert(first[i].at("UID"));
    }
    EXPECT_EQ(uids.size(), first.size());
    for (const IcsOptions& other : {Lunar({"1-1"}, {"설날"}, 2000, 2100), Lunar({"1-1"}, {"설"}, 2000, 2100, true),
                                    Lunar({"1-2"}, {"설"}, 2000, 2100)})
        for (const Event& event : Events(RunIcs(other))) EXPECT_EQ(uids.count(event.at("UID")), 0u);
}

// An event's UID is the same in every build, whatever home page the build
// names: a file made again by a newer or differently packaged Velmaro
// updates the events imported before.
TEST_F(FixedStamp, UidsAreThoseOfEarlierFiles) {
    const std::vector<Event> events = Events(RunIcs(Lunar({"1-1"}, {"설"}, 2024, 2025)));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].at("UID"), "b7b00e69b1207bce@velmaro.example.org");
    EXPECT_EQ(events[1].at("UID"), "b7b00f69b1207d81@velmaro.example.org");
}

// The classic model numbers no ordinary month 10 in a few lunar years: its
// leap month 10 stands in where the year has one, else the month before the
// place (the months go from 9 to 11), as the ordinary month does for a leap
// date the year lacks; the description says so.
TEST_F(FixedStamp, AClassicYearWithoutMonth10GetsTheMonthInItsPlace) {
    const struct {
        int32_t Year;
        LunarQuery StandIn;
        const char* Why;
    } cases[] = {
        {678, {678, 9, 5, false}, "없는 달은 그 앞 달"},
        {2386, {2386, 10, 5, true}, "평달이 없으면 같은 수의 윤달"},
        {2481, {2481, 10, 5, true}, "평달이 없으면 같은 수의 윤달"},
        {2576, {2576, 10, 5, true}, "평달이 없으면 같은 수의 윤달"},
        {2910, {2910, 9, 5, false}, "없는 달은 그 앞 달"},
        {3855, {3855, 10, 5, true}, "평달이 없으면 같은 수의 윤달"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        ASSERT_EQ(SearchSolarDates(ClassicModel(), {c.Year, 10, 5, false}).Result, LunarSearch::Outcome::NoSuchMonth);
        const dates::CivilDate standIn = FindSolarDates(ClassicModel(), c.StandIn).front();
        const std::vector<Event> events = Events(RunIcs(Lunar({"10-5"}, {"제사"}, c.Year, c.Year)));
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].at("DTSTART"), Compact(standIn));
        const std::string named = KoreanLunarDate(c.StandIn.Month, 5, c.StandIn.Leap);
        EXPECT_EQ(events[0].at("DESCRIPTION").rfind(named + "\\n이 해에는 음력 10월 5일이 없어 " + named + "에 둡니다 (" + c.Why, 0),
                  0u)
            << events[0].at("DESCRIPTION");
    }
    // Over the years around one of them, one event a year, in date order.
    const std::vector<Event> events = Events(RunIcs(Lunar({"10-30", "1-1"}, {"a", "b"}, 2380, 2390)));
    ASSERT_EQ(events.size(), 22u);
    for (size_t i = 1; i < events.size(); ++i) EXPECT_LE(events[i - 1].at("DTSTART"), events[i].at("DTSTART"));
}

// The events are written as they are made, yet in the order of their dates
// as though all were sorted at the end: holidays and anniversaries of the
// lunar year whose dates run into the next Gregorian year interleave.
TEST_F(FixedStamp, EventsComeInDateOrderAsTheyAreWritten) {
    for (const bool precise : {false, true}) {
        IcsOptions options = Lunar({"12-29", "1-1", "11-30", "6-15L"}, {"그믐", "설", "동짓달", "유두"}, 2000, 2030,
                                   precise);
        options.Holidays = true;
        std::ostringstream written;
        WriteIcs(options, ModelChoice(RequestedModel(options.Model)), written);
        EXPECT_EQ(written.str(), RunIcs(options));
        const std::vector<Event> events = Events(written.str());
        EXPECT_GT(events.size(), 4u * 31u + 31u * 10u);
        for (size_t i = 1; i < events.size(); ++i)
            EXPECT_LE(events[i - 1].at("DTSTART"), events[i].at("DTSTART")) << i;
        EXPECT_TRUE(written.str().ends_with("END:VCALENDAR\r\n"));
    }
}

// More events than one run writes: refused with one line, before anything.
TEST_F(FixedStamp, TooManyEventsAreRefused) {
    std::vector<std::string> dates, summaries;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 30; ++day) {
            dates.push_back(std::to_string(month) + "-" + std::to_string(day));
            summaries.push_back("기념일");
        }
    // 360 dates a year: 277 years are within the limit, 278 are not.
    EXPECT_EQ(Events(RunIcs(Lunar(dates, summaries, 2000, 2000))).size(), 360u);
    std::ostringstream out;
    try {
        WriteIcs(Lunar(dates, summaries, 2000, 2277), ModelChoice(ModelKind::Classic), out);
        ADD_FAILURE() << "no error";
    } catch (const UsageError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "360 --lunar dates over 278 years make 100080 events, more than the 100000 one run writes");
    }
    EXPECT_EQ(out.str(), "");
}

TEST_F(FixedStamp, StampComesFromSourceDateEpoch) {
    for (const Event& event : Events(RunIcs(Lunar({"1-1"}, {"설"}, 2024, 2025))))
        EXPECT_EQ(event.at("DTSTAMP"), "20231114T221320Z");
}

TEST_F(FixedStamp, HolidaysAreTheOfficialOnes) {
    IcsOptions options;
    options.Holidays = true;
    options.From = "2024";
    options.To = "2025";
    const std::vector<Event> events = Events(RunIcs(options));
    OfficialModel();
    std::vector<PublicHoliday> holidays = HolidaysOfYear(2024);
    for (const PublicHoliday& holiday : HolidaysOfYear(2025)) holidays.push_back(holiday);
    ASSERT_EQ(events.size(), holidays.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].at("DTSTART"), Compact(holidays[i].Day));
        std::string names;
        for (const std::string& name : holidays[i].Names) names += (names.empty() ? "" : "\\, ") + name;
        EXPECT_EQ(events[i].at("SUMMARY"), names);
        EXPECT_EQ(events[i].at("DESCRIPTION").rfind("공휴일: ", 0), 0u);
    }

    // The holidays are the layer of that name; asked for twice they are
    // written once.
    IcsOptions layer;
    layer.Layers = {"holidays", "holidays"};
    layer.From = "2024";
    layer.To = "2025";
    EXPECT_EQ(RunIcs(layer), RunIcs(options));
    layer.Holidays = true;
    EXPECT_EQ(RunIcs(layer), RunIcs(options));
}

}  // namespace
}  // namespace velmaro::cli
