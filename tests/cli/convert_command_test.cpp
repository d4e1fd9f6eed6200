// velmaro-cli convert in the process: every line's answer against the
// models and the other commands, the error lines and the run going on past
// them, what is skipped, what is echoed, the exit status, and output handed
// on before the input is waited for.
#include "convert_command.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "date_argument.h"
#include "json_output.h"
#include "lunar_search.h"
#include "solar_command.h"
#include "usage_error.h"
#include "utf8_text.h"

namespace velmaro::cli {
namespace {

using Json = nlohmann::json;

struct Conversion {
    int Status = -1;
    std::string Out;
};

ConvertOptions Options(bool Precise, bool ToSolar = false, bool Json = false) {
    ConvertOptions options;
    options.Model.Kind = Precise ? ModelKind::Precise : ModelKind::Classic;
    options.ToSolar = ToSolar;
    options.Json = Json;
    return options;
}

Conversion Convert(const ConvertOptions& Options, const std::string& Input, size_t Chunk = 65536) {
    StringSource source(Input, Chunk);
    std::ostringstream out;
    Conversion run;
    run.Status = RunConvert(Options, ModelChoice(RequestedModel(Options.Model)), source, out);
    run.Out = out.str();
    return run;
}

std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> lines;
    std::istringstream in(Text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const CalendarModel& ModelOf(bool Precise) { return Precise ? OfficialModel() : ClassicModel(); }

// The lunisolar column as the solar command writes dates, and the leap word.
std::string LunarColumns(const CalendarModel& Model, const dates::CivilDate& Day) {
    const LunisolarDate lunar = Model.SolarToLunar({Day.Year, Day.Month, Day.Day});
    return IsoDate({lunar.LunarYear, lunar.LunarMonth, lunar.LunarDay}) + (lunar.Leap ? "\tleap" : "\tnormal");
}

const char* const GregorianDates[] = {"2024-02-10", "2023-03-22", "2016-2-8", "1900-01-01", "2050-12-31",
                                      "+2000-2-29", "0-1-1",      "-44-3-15", "1582-10-10", "2033-11-22"};

// The lunisolar date of every day at the ends of the model's years converts
// back to that day: the first days lie in the last lunar month of the year
// before the first year (-3000-11-26 for -2999-1-1 in the precise model).
TEST(ConvertBothWays, TheDaysAtTheEndsOfTheYearsComeBack) {
    for (const bool precise : {false, true}) {
        const CalendarModel& model = ModelOf(precise);
        std::vector<dates::CivilDate> days;
        for (int32_t offset = 0; offset < 70; ++offset) {
            days.push_back(AddDays(dates::CivilDate{model.FirstYear(), 1, 1}, offset));
            days.push_back(AddDays(dates::CivilDate{model.LastYear(), 12, 31}, -offset));
        }
        std::string input;
        for (const dates::CivilDate& day : days) input += IsoDate(day) + "\n";
        const Conversion lunar = Convert(Options(precise), input);
        ASSERT_EQ(lunar.Status, 0) << lunar.Out;
        const std::vector<std::string> lunarLines = Lines(lunar.Out);
        ASSERT_EQ(lunarLines.size(), days.size());
        for (size_t i = 0; i < days.size(); ++i) {
            // INPUT, lunar date, normal or leap, model
            const std::vector<std::string> columns = [&] {
                std::vector<std::string> parts;
                std::istringstream in(lunarLines[i]);
                for (std::string part; std::getline(in, part, '\t');) parts.push_back(part);
                return parts;
            }();
            ASSERT_EQ(columns.size(), 4u) << lunarLines[i];
            const std::string query = columns[1] + (columns[2] == "leap" ? " leap" : "");
            const Conversion back = Convert(Options(precise, true), query + "\n");
            EXPECT_EQ(back.Status, 0) << back.Out;
            EXPECT_NE(back.Out.find(IsoDate(days[i])), std::string::npos)
                << model.Name() << ": " << lunarLines[i] << " -> " << back.Out;
        }
    }
    const Conversion first = Convert(Options(true), "-2999-1-1\n");
    EXPECT_EQ(first.Out, "-2999-1-1\t-3000-11-26\tnormal\tprecise\n");
    EXPECT_EQ(Convert(Options(true, true), "-3000-11-26\n").Out, "-3000-11-26\t-2999-01-01\tprecise\n");
    // Before the first day of the first year: outside, as ever.
    const Conversion before = Convert(Options(true, true), "-3000-11-1\n");
    EXPECT_EQ(before.Status, 1);
    EXPECT_NE(before.Out.find("falls outside the precise model's years"), std::string::npos) << before.Out;
    const Conversion older = Convert(Options(false, true), "-327292-12-1\n");
    EXPECT_NE(older.Out.find("outside the accepted years"), std::string::npos) << older.Out;
}

TEST(ConvertToLunar, KnownDates) {
    const Conversion run = Convert(Options(false), "2024-02-10\n2023-03-22\n");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "2024-02-10\t2024-01-01\tnormal\tclassic\n2023-03-22\t2023-02-01\tleap\tclassic\n");
}

TEST(ConvertToLunar, EachLineIsTheModelsLunarDate) {
    for (const bool precise : {false, true}) {
        std::string input;
        for (const char* date : GregorianDates) input += std::string(date) + "\n";
        const Conversion run = Convert(Options(precise), input);
        EXPECT_EQ(run.Status, 0);
        const std::vector<std::string> lines = Lines(run.Out);
        ASSERT_EQ(lines.size(), std::size(GregorianDates));
        for (size_t i = 0; i < lines.size(); ++i) {
            const dates::CivilDate day = ParseCivilDate(GregorianDates[i]);
            EXPECT_EQ(lines[i], std::string(GregorianDates[i]) + "\t" + LunarColumns(ModelOf(precise), day) + "\t" +
                                   ModelOf(precise).Name());
        }
    }
}

// The "lunar" object is day --json's, field for field.
TEST(ConvertToLunar, JsonLinesCarryTheDaysLunarObject) {
    for (const bool precise : {false, true}) {
        std::string input;
        for (const char* date : GregorianDates) input += std::string(date) + "\r\n";
        const Conversion run = Convert(Options(precise, false, true), input);
        EXPECT_EQ(run.Status, 0);
        const std::vector<std::string> lines = Lines(run.Out);
        ASSERT_EQ(lines.size(), std::size(GregorianDates));
        for (size_t i = 0; i < lines.size(); ++i) {
            const dates::CivilDate day = ParseCivilDate(GregorianDates[i]);
            const Json day_json = Json::parse(DayJson(ModelOf(precise), day).dump());
            const Json expected{{"model", ModelOf(precise).Name()},
                                {"input", GregorianDates[i]},
                                {"date", Json::array({day.Year, day.Month, day.Day})},
                                {"lunar", day_json.at("lunar")}};
            EXPECT_EQ(Json::parse(lines[i]), expected) << lines[i];
        }
    }
}

struct SolarCase {
    std::string Line;
    std::string Dates;  // the second column
};

TEST(ConvertToSolar, EveryMatchingDate) {
    const SolarCase cases[] = {
        {"2023-2-1 leap", "2023-03-22"},
        {"2023-2-1", "2023-02-20"},
        {" 2023-2-1   leap ", "2023-03-22"},
        {"2024-1-1", "2024-02-10"},
        {"2024-1-29", "2024-03-09"},
        {"-44-2-18", "-44-03-15"},
    };
    std::string input;
    for (const SolarCase& c : cases) input += c.Line + "\n";
    const Conversion run = Convert(Options(false, true), input);
    EXPECT_EQ(run.Status, 0);
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].Line + "\t" + cases[i].Dates + "\tclassic");
}

// The JSON line is the solar command's object with the input: in either model.
TEST(ConvertToSolar, JsonLinesAreTheSolarCommandsObjects) {
    const char* const lines[] = {"2023-2-1 leap", "2023-2-1", "2024-1-29", "2020-4-1 leap", "1-1-1"};
    for (const bool precise : {false, true}) {
        std::string input;
        for (const char* line : lines) input += std::string(line) + "\n";
        const Conversion run = Convert(Options(precise, true, true), input);
        EXPECT_EQ(run.Status, 0);
        const std::vector<std::string> out = Lines(run.Out);
        ASSERT_EQ(out.size(), std::size(lines));
        for (size_t i = 0; i < out.size(); ++i) {
            const std::string text = lines[i];
            const bool leap = text.find("leap") != std::string::npos;
            const LunarQuery query = ParseLunarDate(text.substr(0, text.find(' ')), leap);
            const LunarSearch search = SearchSolarDates(ModelOf(precise), query);
            Json expected = Json::parse(SolarDatesJson(ModelOf(precise), query, search.Dates).dump());
            expected["input"] = text;
            EXPECT_EQ(Json::parse(out[i]), expected) << out[i];
        }
    }
}

TEST(ConvertToSolar, LeapOptionMakesEveryDateLeap) {
    ConvertOptions options = Options(false, true);
    options.Leap = true;
    const Conversion run = Convert(options, "2023-2-1\n2023-2-1 leap\n2023-3-1\n");
    EXPECT_EQ(run.Out, "2023-2-1\t2023-03-22\tclassic\n2023-2-1 leap\t2023-03-22\tclassic\n"
                       "2023-3-1\terror: lunar year 2023 has no leap month 3\n");
    EXPECT_EQ(run.Status, 1);
}

// A lunisolar date that does not exist is an error line in the words of the
// solar command, plain and JSON, in both models, and the run ends with
// status 1 after the lines that follow it.
TEST(ConvertToSolar, ADateThatDoesNotExistIsRefusedAsSolarRefusesIt) {
    const char* const missing[] = {"2024-1-30", "2024-2-1 leap", "2023-2-30 leap", "1900-13-1", "-44-1-30"};
    for (const bool precise : {false, true}) {
        for (const char* line : missing) {
            const std::string text = line;
            const bool leap = text.ends_with(" leap");
            SolarOptions solar;
            solar.LunarDate = text.substr(0, text.find(' '));
            solar.Leap = leap;
            solar.Model.Kind = precise ? ModelKind::Precise : ModelKind::Classic;
            std::string refusal;
            try {
                RunSolar(solar, ModelChoice(*solar.Model.Kind));
            } catch (const UsageError& error) {
                refusal = error.what();
            }
            SCOPED_TRACE(text + (precise ? " precise" : " classic"));
            ASSERT_NE(refusal, "");
            const std::string name = precise ? "precise" : "classic";
            const Conversion plain = Convert(Options(precise, true), text + "\n2024-1-1\n");
            EXPECT_EQ(plain.Status, 1);
            EXPECT_EQ(Lines(plain.Out).at(0), text + "\terror: " + refusal);
            EXPECT_EQ(Lines(plain.Out).at(1), "2024-1-1\t2024-02-10\t" + name);
            const Conversion json = Convert(Options(precise, true, true), text + "\n");
            EXPECT_EQ(json.Status, 1);
            EXPECT_EQ(Json::parse(json.Out), Json({{"model", name}, {"input", text}, {"error", refusal}}));
        }
    }
}

struct ErrorCase {
    bool Precise;
    bool ToSolar;
    std::string Line;
    std::string Message;  // a part of it
};

// A bad line gets its error, the next line its answer, the run status 1.
TEST(ConvertErrors, ABadLineIsReportedAndTheRunGoesOn) {
    const ErrorCase cases[] = {
        {false, false, "2024-02-30", "day 30 is not between 1 and 29 in 2024-2"},
        {false, false, "2024-13-01", "month 13 is not between 1 and 12"},
        {false, false, "abc", "invalid date \"abc\""},
        {false, false, "2024-1-1 leap", "invalid date"},
        {false, false, "2024/01/01", "invalid date"},
        {false, false, "327401-1-1", "outside the accepted years -327290 to 327400"},
        {false, false, "99999999999999999999-1-1", "outside the accepted years"},
        {true, false, "3000-1-1", "outside the precise model's years -2999 to 2999"},
        {true, false, "-3000-12-31", "outside the precise model's years"},
        {false, true, "2024-1-31", "lunar day 31 is not between 1 and 30"},
        {false, true, "2024-1-1 leap leap", "invalid date"},
        {false, true, "2024-1-1leap", "invalid date"},
        {true, true, "2999-12-29", "falls outside the precise model's years"},
        {true, true, "3000-1-1", "outside the precise model's years"},
        {false, false, std::string(1001, '1'), "line of 1001 bytes is longer than the 1000 bytes a date may take"},
        {false, false, "2024-01-0\xFF", "line is not UTF-8 text"},
        // a NUL byte is shown escaped and the message goes on past it
        {false, false, std::string("2024-\0-1", 8), "invalid date \"2024-\\x00-1\": expected YEAR-MONTH-DAY"},
        {true, true, std::string("2024-1-1\0", 9), "invalid date \"2024-1-1\\x00\": expected"},
    };
    for (const ErrorCase& c : cases) {
        for (const bool json : {false, true}) {
            const std::string good = c.ToSolar ? "2024-1-1" : "2024-02-10";
            const Conversion run = Convert(Options(c.Precise, c.ToSolar, json), c.Line + "\n" + good + "\n");
            SCOPED_TRACE(c.Line.substr(0, 40) + (json ? " json" : " plain"));
            EXPECT_EQ(run.Status, 1);
            const std::vector<std::string> lines = Lines(run.Out);
            ASSERT_EQ(lines.size(), 2u) << run.Out;
            EXPECT_TRUE(IsValidUtf8(run.Out));
            if (json) {
                const Json error = Json::parse(lines[0]);
                EXPECT_EQ(error.at("model"), c.Precise ? "precise" : "classic");
                EXPECT_NE(error.at("error").get<std::string>().find(c.Message), std::string::npos) << lines[0];
                EXPECT_EQ(error.size(), 3u);
                EXPECT_FALSE(Json::parse(lines[1]).contains("error"));
            } else {
                EXPECT_EQ(lines[0].find('\t'), lines[0].rfind('\t'));
                EXPECT_NE(lines[0].find("\terror: "), std::string::npos) << lines[0];
                EXPECT_NE(lines[0].find(c.Message), std::string::npos) << lines[0];
                EXPECT_EQ(lines[1].rfind(good + "\t", 0), 0u);
                EXPECT_EQ(lines[1].find("error"), std::string::npos);
            }
        }
    }
}

struct EchoCase {
    std::string Line;
    std::string Plain;  // the input column
    std::string Json;   // the "input" value
};

// The input comes back as given where it is text; what is not becomes U+FFFD
// (and a cut line ends in "…"), so the output is UTF-8 and its JSON valid.
TEST(ConvertErrors, TheInputIsEchoedSafely) {
    const std::string R(ReplacementCharacter);
    const std::string longLine = std::string(999, 'x') + "가나";  // cut inside 가
    const EchoCase cases[] = {
        {"x\xFFy", "x" + R + "y", "x" + R + "y"},
        {"\"quoted\" \\", "\"quoted\" \\", "\"quoted\" \\"},
        {"a\tb", "a" + R + "b", "a\tb"},
        {std::string("a\0b", 3), "a" + R + "b", std::string("a\0b", 3)},
        {"음력", "음력", "음력"},
        {longLine, std::string(999, 'x') + "…", std::string(999, 'x') + "…"},
        {std::string(5000, '\xFF'), "", ""},  // checked for validity only
    };
    for (const EchoCase& c : cases) {
        const Conversion plain = Convert(Options(false), c.Line + "\n");
        const Conversion json = Convert(Options(false, false, true), c.Line + "\n");
        EXPECT_TRUE(IsValidUtf8(plain.Out));
        EXPECT_TRUE(IsValidUtf8(json.Out));
        ASSERT_EQ(Lines(plain.Out).size(), 1u);
        const Json parsed = Json::parse(json.Out);
        if (c.Plain.empty()) continue;
        EXPECT_EQ(plain.Out.substr(0, plain.Out.find('\t')), c.Plain);
        EXPECT_EQ(parsed.at("input"), c.Json);
    }
}

TEST(ConvertInput, BlankLinesAreSkippedAndCrlfIsLf) {
    const Conversion run = Convert(Options(false), "\n  \n\t\r\n2024-02-10\r\n\r\n2023-03-22");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "2024-02-10\t2024-01-01\tnormal\tclassic\n2023-03-22\t2023-02-01\tleap\tclassic\n");
    for (const std::string empty : {"", "\n", "\r\n\r\n", "   "}) {
        const Conversion nothing = Convert(Options(false, false, true), empty);
        EXPECT_EQ(nothing.Status, 0);
        EXPECT_EQ(nothing.Out, "");
    }
}

TEST(ConvertInput, ArgumentsAreConvertedInsteadOfTheInput) {
    ConvertOptions options = Options(false);
    options.Dates = {"2024-02-10", "bad", "2023-03-22"};
    const Conversion run = Convert(options, "1900-1-1\n");
    EXPECT_EQ(run.Status, 1);
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "2024-02-10\t2024-01-01\tnormal\tclassic");
    EXPECT_EQ(lines[1].rfind("bad\terror: invalid date", 0), 0u);
    EXPECT_EQ(lines[2], "2023-03-22\t2023-02-01\tleap\tclassic");
}

// The same answers whatever pieces the input arrives in.
TEST(ConvertInput, PiecesOfAnySizeGiveTheSameLines) {
    const std::string input = "2024-02-10\r\n\n2023-03-22\nbad\n" + std::string(1500, '9') + "\n2016-2-8";
    const Conversion whole = Convert(Options(false, false, true), input);
    for (size_t chunk : {1, 2, 7, 100}) EXPECT_EQ(Convert(Options(false, false, true), input, chunk).Out, whole.Out);
    EXPECT_EQ(Lines(whole.Out).size(), 5u);
}

// A source that notes how much output was handed on whenever it is read.
class WatchingSource final : public ByteSource {
public:
    WatchingSource(std::string Text, const std::ostringstream& Out) : text_(std::move(Text)), out_(Out) {}
    size_t Read(char* Buffer, size_t Size) override {
        seen.push_back(out_.str());
        const size_t newline = text_.find('\n', next_);
        const size_t line = (newline == std::string::npos ? text_.size() : newline + 1) - next_;  // a line a read
        const size_t count = std::min(Size, line);
        text_.copy(Buffer, count, next_);
        next_ += count;
        return count;
    }
    std::vector<std::string> seen;

private:
    std::string text_;
    const std::ostringstream& out_;
    size_t next_ = 0;
};

// As a person types at a terminal: each answer is out before the next line
// is waited for.
// (In both models: the precise one takes plain dates by the quick path.)
TEST(ConvertInput, EachAnswerIsHandedOnBeforeTheNextLineIsWaitedFor) {
    for (const bool precise : {false, true}) {
        const std::string name = precise ? "precise" : "classic";
        std::ostringstream out;
        WatchingSource source("2024-02-10\n2023-03-22\n", out);
        EXPECT_EQ(RunConvert(Options(precise), ModelChoice(precise ? ModelKind::Precise : ModelKind::Classic),
                             source, out),
                  0);
        ASSERT_EQ(source.seen.size(), 3u);
        EXPECT_EQ(source.seen[0], "");
        EXPECT_EQ(source.seen[1], "2024-02-10\t2024-01-01\tnormal\t" + name + "\n");
        EXPECT_EQ(source.seen[2],
                  "2024-02-10\t2024-01-01\tnormal\t" + name + "\n2023-03-22\t2023-02-01\tleap\t" + name + "\n");
    }
}

// The quick reading of a date agrees with the full one on every kind of text.
TEST(ConvertInput, QuickReadingAgreesWithTheFullOne) {
    const char* const texts[] = {"2024-02-10", "+2024-2-10",  "-0-1-1",        "0000002024-0002-0010", "2024-2-29",
                                 "2023-2-29",  "2024-2-30",   "2024-0-1",      "2024-13-1",            "2024-1-0",
                                 "327400-12-31", "327401-1-1", "-327290-1-1", "-327291-12-31",        "2024--1-1",
                                 "+-2024-1-1", "2024-1-1-",   "2024-1",        "",                     "-",
                                 " 2024-1-1",  "2024-1-1 ",   "99999999999999999999999-1-1", "2024-1-1\n",   "٢٠٢٤-1-1"};
    for (const char* text : texts) {
        std::optional<dates::CivilDate> full;
        try {
            full = ParseCivilDate(text);
        } catch (const std::exception&) {
        }
        const std::optional<dates::CivilDate> quick = ReadCivilDate(text);
        EXPECT_EQ(quick.has_value(), full.has_value()) << text;
        if (quick && full) {
            EXPECT_EQ(*quick, *full) << text;
        }
    }
}

}  // namespace
}  // namespace velmaro::cli

namespace velmaro::cli {
namespace {

// A line written YYYY-MM-DD alone is answered at its fixed places; the same
// date with a blank before it takes the general path. Both answer alike in
// every model request: dates of every digit, non-dates, years outside the
// precise model's and lines that only look like dates.
TEST(ConvertQuickLines, AnswerAsTheGeneralPathDoes) {
    const std::vector<std::string> lines = {
        "2028-08-08", "1999-09-09", "2024-02-10", "1900-01-01", "2050-12-31", "1985-02-29", "2024-02-29",
        "2024-13-01", "2024-00-10", "2024-04-31", "2024-04-00", "0999-12-31", "1000-01-01", "2999-12-31",
        "3000-01-01", "9999-12-31", "0000-01-01", "2a24-01-01", "2024/01/01", "2024-1-001", "1391-02-13",
        "1912-01-01", "1911-12-31", "2033-11-22", "2023-03-22", "2017-06-24"};
    // Precise, auto and classic.
    for (const ModelRequest request : {ModelRequest(ModelKind::Precise), ModelRequest(), ModelRequest(ModelKind::Classic)}) {
        for (const bool json : {false, true}) {
            for (const std::string& line : lines) {
                ConvertOptions options;
                options.Json = json;
                const auto run = [&](const std::string& input) {
                    StringSource source(input);
                    std::ostringstream out;
                    const int status = RunConvert(options, ModelChoice(request), source, out);
                    return std::to_string(status) + " " + out.str();
                };
                std::string quick = run(line + "\n");
                std::string general = run(" " + line + "\n");
                // The input is echoed as given: without the blank, the rest alike.
                const size_t at = general.find(" " + line);
                ASSERT_NE(at, std::string::npos) << general;
                general.erase(at, 1);
                EXPECT_EQ(quick, general) << line;
            }
        }
    }
}

// Plain dates are taken many lines at a time: a long input of them mixed
// with other lines (other forms, bad dates, years beyond the quick ones,
// years that share a remembered slot, CRLF and lone CR line ends) in pieces
// of any size gives, line for line, what the general path gives, across
// several output blocks.
TEST(ConvertQuickLines, RunsOfPlainDatesAnswerAsTheGeneralPathDoes) {
    std::vector<std::string> lines;
    const char* const others[] = {"2024-02-30", "hello", "3000-01-01", "2024-2-10", "1100-03-05", "1612-03-05",
                                  "0999-12-31", "2024-02-10"};
    uint32_t state = 20240210;
    for (int i = 0; i < 7000; ++i) {
        state = state * 1664525u + 1013904223u;
        if (i % 97 == 0) {
            lines.push_back(others[(state >> 8) % std::size(others)]);
            continue;
        }
        // Days of 1900-2100 (among the others two years 512 apart, which
        // share a slot).
        const int year = 1900 + static_cast<int>((state >> 8) % 201);
        const int month = 1 + static_cast<int>((state >> 20) % 12);
        const int day = 1 + static_cast<int>((state >> 4) % 28);
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
        lines.push_back(text);
    }
    const auto join = [&](const std::string& Before) {
        std::string input;
        for (size_t i = 0; i < lines.size(); ++i) {
            input += Before + lines[i];
            input += i % 5 == 1 ? "\r\n" : i % 11 == 3 ? "\r" : "\n";
        }
        return input;
    };
    for (const ModelRequest request : {ModelRequest(ModelKind::Precise), ModelRequest()}) {
        ConvertOptions options;
        const auto run = [&](const std::string& Input, size_t Chunk) {
            StringSource source(Input, Chunk);
            std::ostringstream out;
            const int status = RunConvert(options, ModelChoice(request), source, out);
            return std::make_pair(status, out.str());
        };
        // With a blank before every line each takes the general path; the
        // echo keeps the blank, taken off here.
        const auto [generalStatus, generalOut] = run(join(" "), 65536);
        std::vector<std::string> general = Lines(generalOut);
        for (std::string& line : general) line.erase(0, 1);
        ASSERT_EQ(general.size(), lines.size());
        for (const size_t chunk : {size_t{1000}, size_t{4093}, size_t{65536}}) {
            const auto [status, out] = run(join(""), chunk);
            EXPECT_EQ(status, generalStatus);
            EXPECT_EQ(Lines(out), general) << "pieces of " << chunk;
        }
    }
}

}  // namespace
}  // namespace velmaro::cli

namespace velmaro::cli {
namespace {

// Lunisolar dates written YYYY-MM-DD or YYYY-MM-DD leap are answered at
// their fixed places: every day 1-30 of every month, normal and leap, of
// years at the quick years' ends and where months cross February, and
// random ones, mixed with other lines (dates that do not exist, other forms,
// bad lines, CRLF and lone CR line ends), give line for line what the
// general path gives, in pieces of any size, with and without --leap.
TEST(ConvertQuickLines, LunarDatesAnswerAsTheGeneralPathDoes) {
    std::vector<std::string> lines;
    const auto add = [&](int Year, int Month, int Day, bool Leap) {
        char text[24];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d%s", Year, Month, Day, Leap ? " leap" : "");
        lines.push_back(text);
    };
    for (const int year : {1000, 1391, 1899, 1938, 1957, 2020, 2023, 2033, 2998, 2999}) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 30; ++day) {
                add(year, month, day, false);
                add(year, month, day, true);
            }
        }
    }
    const char* const others[] = {"2024-1-1",  "hello",          "2024-13-01", "2024-00-10",      "2024-01-31",
                                  "2024-01-01  leap", "2024-01-01 leapx", "2023-02-01 LEAP", "0999-12-30",
                                  "3000-01-01"};
    uint32_t state = 19380130;
    for (int i = 0; i < 4000; ++i) {
        state = state * 1664525u + 1013904223u;
        if (i % 89 == 0) {
            lines.push_back(others[(state >> 8) % std::size(others)]);
            continue;
        }
        // (Years of sixteen, a new lunar year costing the model a search.)
        add(1007 + 125 * static_cast<int>((state >> 8) % 16), 1 + static_cast<int>((state >> 20) % 12),
            1 + static_cast<int>((state >> 4) % 30), (state >> 28) % 8 == 0);
    }
    const auto join = [&](const std::string& Before) {
        std::string input;
        for (size_t i = 0; i < lines.size(); ++i) {
            input += Before + lines[i];
            input += i % 5 == 1 ? "\r\n" : i % 11 == 3 ? "\r" : "\n";
        }
        return input;
    };
    const std::string quickInput = join(""), generalInput = join(" ");
    for (const ModelRequest request : {ModelRequest(ModelKind::Precise), ModelRequest()}) {
        for (const bool allLeap : {false, true}) {
            ConvertOptions options;
            options.ToSolar = true;
            options.Leap = allLeap;
            const auto run = [&](const std::string& Input, size_t Chunk) {
                StringSource source(Input, Chunk);
                std::ostringstream out;
                const int status = RunConvert(options, ModelChoice(request), source, out);
                return std::make_pair(status, out.str());
            };
            // With a blank before every line each takes the general path;
            // the echo keeps the blank, taken off here.
            const auto [generalStatus, generalOut] = run(generalInput, 65536);
            std::vector<std::string> general = Lines(generalOut);
            for (std::string& line : general) line.erase(0, 1);
            ASSERT_EQ(general.size(), lines.size());
            EXPECT_EQ(generalStatus, 1);  // (some dates do not exist)
            // The first line that differs, if any.
            const auto firstDifference = [&](const std::vector<std::string>& Quick) {
                for (size_t i = 0; i < Quick.size() && i < general.size(); ++i)
                    if (Quick[i] != general[i]) return Quick[i] + " against " + general[i];
                return Quick.size() == general.size() ? std::string() : "another number of lines";
            };
            for (const size_t chunk : {size_t{999}, size_t{65536}}) {
                const auto [status, out] = run(quickInput, chunk);
                EXPECT_EQ(status, generalStatus);
                EXPECT_EQ(firstDifference(Lines(out)), "") << "pieces of " << chunk << (allLeap ? ", --leap" : "");
            }
            // One line at a time, as arguments.
            options.Dates = lines;
            EXPECT_EQ(firstDifference(Lines(run("", 65536).second)), "") << "arguments" << (allLeap ? ", --leap" : "");
        }
    }
}

}  // namespace
}  // namespace velmaro::cli
