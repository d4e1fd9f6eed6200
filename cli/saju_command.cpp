#include "saju_command.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

#include <CLI/CLI.hpp>

#include "batch_server.h"
#include "calendar_model.h"
#include "command.h"
#include "date_argument.h"
#include "model_calendar.h"
#include "model_option.h"
#include "usage_error.h"
#include "utf8_text.h"

namespace velmaro::cli {
namespace {

using namespace velmaro::saju;

constexpr int32_t LongestYearSpan = 200;
// The model of every birth.
constexpr std::string_view Precise = "precise";

// The next blank-separated word of Text, removed from it.
std::string_view NextWord(std::string_view& Text) {
    while (!Text.empty() && IsBlank(Text.front())) Text.remove_prefix(1);
    size_t n = 0;
    while (n < Text.size() && !IsBlank(Text[n])) ++n;
    const std::string_view word = Text.substr(0, n);
    Text.remove_prefix(n);
    return word;
}

std::string Quoted(std::string_view Text) { return "\"" + std::string(Text) + "\""; }

// "14:30" or "9:05".
void ParseTime(std::string_view Text, int16_t& Hour, int16_t& Minute) {
    const size_t colon = Text.find(':');
    const auto number = [&](std::string_view Part, int16_t& Value) {
        if (Part.empty() || Part.size() > 2) return false;
        for (char c : Part)
            if (c < '0' || c > '9') return false;
        Value = static_cast<int16_t>(Part.size() == 1 ? Part[0] - '0' : (Part[0] - '0') * 10 + (Part[1] - '0'));
        return true;
    };
    if (colon == std::string_view::npos || !number(Text.substr(0, colon), Hour) ||
        Text.substr(colon + 1).size() != 2 || !number(Text.substr(colon + 1), Minute))
        throw UsageError("time " + Quoted(Text) + " is not HOUR:MINUTE (14:30, 0:05)");
    if (Hour > 23 || Minute > 59)
        throw UsageError("time " + std::string(Text) + " does not exist: hours are 0-23, minutes 0-59");
}

Sex ParseSex(std::string_view Text) {
    if (Text == "m" || Text == "male" || Text == "남") return Sex::Male;
    if (Text == "f" || Text == "female" || Text == "여") return Sex::Female;
    throw UsageError("sex " + Quoted(Text) + " is not m or f");
}

double ParseLongitude(std::string_view Text) {
    double value = 0;
    const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
    if (error != std::errc() || end != Text.data() + Text.size() || !std::isfinite(value))
        throw UsageError("longitude " + Quoted(Text) + " is not a number of degrees east (126.98)");
    if (value < -180.0 || value > 180.0)
        throw UsageError("longitude " + std::string(Text) + " is out of range: -180 to 180 degrees east");
    return value;
}

// "1990-2000": the span of the 세운.
void ParseYears(std::string_view Text, int32_t& From, int32_t& To) {
    const size_t dash = Text.find('-', 1);
    const auto number = [](std::string_view Part, int32_t& Value) {
        const auto [end, error] = std::from_chars(Part.data(), Part.data() + Part.size(), Value);
        return !Part.empty() && error == std::errc() && end == Part.data() + Part.size();
    };
    if (dash == std::string_view::npos || !number(Text.substr(0, dash), From) || !number(Text.substr(dash + 1), To))
        throw UsageError("years " + Quoted(Text) + " are not FROM-TO (2024-2033)");
    if (To < From || To - From >= LongestYearSpan)
        throw UsageError("years " + std::string(Text) + " must run forward over at most " +
                         std::to_string(LongestYearSpan) + " years");
}

// The birth's date: Gregorian, or lunisolar with the leap flag.
void ReadDate(std::string_view Text, bool Lunar, bool Leap, Birth& B) {
    if (Lunar) {
        const LunarQuery q = ParseLunarDate(Text, Leap);
        B.Year = q.Year, B.Month = q.Month, B.Day = q.Day;
    } else {
        const std::optional<dates::CivilDate> quick = ReadCivilDate(Text);
        const dates::CivilDate d = quick ? *quick : ParseCivilDate(Text);
        B.Year = d.Year, B.Month = d.Month, B.Day = d.Day;
    }
    B.Lunar = Lunar;
    B.Leap = Leap;
}

// ---------------------------------------------------------------------------
// Output pieces

void AppendPillar(std::string& Out, Pillar P) {
    Out += StemHanja(P.Stem);
    Out += BranchHanja(P.Branch);
}

void AppendQuotedPillar(std::string& Out, Pillar P) {
    Out += '"';
    AppendPillar(Out, P);
    Out += '"';
}

// The civil date of a day count from 1970-01-01 (Howard Hinnant's civil_from_days).
CivilDay CivilOf(int64_t Days) {
    const int64_t days = Days + 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int32_t>(yoe + era * 400 + (month <= 2)), static_cast<int16_t>(month), static_cast<int16_t>(day)};
}

// 1990-05-15T05:30:00Z without a string of its own.
void AppendIsoUtc(std::string& Out, UtcSeconds T) {
    const int64_t days = T >= 0 ? T / 86400 : (T - 86399) / 86400;
    const int64_t time = T - days * 86400;
    const CivilDay civil = CivilOf(days);
    const int64_t year = civil.Year, month = civil.Month, day = civil.Day;
    if (year < 1000 || year > 9999) {
        Out += IsoUtc(T);
        return;
    }
    char text[20] = {};
    const auto two = [&](int At, int64_t V) {
        text[At] = static_cast<char>('0' + V / 10);
        text[At + 1] = static_cast<char>('0' + V % 10);
    };
    two(0, year / 100);
    two(2, year % 100);
    text[4] = '-';
    two(5, month);
    text[7] = '-';
    two(8, day);
    text[10] = 'T';
    two(11, time / 3600);
    text[13] = ':';
    two(14, time / 60 % 60);
    text[16] = ':';
    two(17, time % 60);
    Out.append(text, 19);
    Out += 'Z';
}

void AppendField(std::string& Out, std::string_view Name, std::string_view Value) {
    Out += '"';
    Out += Name;
    Out += "\":\"";
    Out += Value;
    Out += '"';
}

constexpr const char* PillarKeys[4] = {"year", "month", "day", "hour"};

void AppendStemJson(std::string& Out, int Stem, int DayStem, bool IsDay) {
    Out += '{';
    AppendField(Out, "hanja", StemHanja(Stem));
    Out += ',';
    AppendField(Out, "hangul", StemHangul(Stem));
    Out += ',';
    AppendField(Out, "element", ElementName(StemElement(Stem)));
    Out += ',';
    AppendField(Out, "yin_yang", StemIsYang(Stem) ? "yang" : "yin");
    Out += ',';
    if (IsDay) {
        Out += "\"ten_god\":null";
    } else {
        AppendField(Out, "ten_god", TenGodHanja(TenGodOf(DayStem, Stem)));
    }
    Out += '}';
}

void AppendBranchJson(std::string& Out, int Branch, int DayStem) {
    const HiddenStems hidden = HiddenStemsOf(Branch);
    Out += '{';
    AppendField(Out, "hanja", BranchHanja(Branch));
    Out += ',';
    AppendField(Out, "hangul", BranchHangul(Branch));
    Out += ',';
    AppendField(Out, "element", ElementName(BranchElement(Branch)));
    Out += ',';
    AppendField(Out, "yin_yang", StemIsYang(hidden.Principal) ? "yang" : "yin");
    Out += ',';
    AppendField(Out, "ten_god", TenGodHanja(TenGodOf(DayStem, hidden.Principal)));
    Out += ",\"hidden\":[";
    bool first = true;
    for (int s : {static_cast<int>(hidden.Residual), static_cast<int>(hidden.Middle), static_cast<int>(hidden.Principal)}) {
        if (s < 0) continue;
        if (!first) Out += ',';
        first = false;
        Out += "{\"stem\":\"";
        Out += StemHanja(s);
        Out += "\",\"ten_god\":\"";
        Out += TenGodHanja(TenGodOf(DayStem, s));
        Out += "\"}";
    }
    Out += "],";
    AppendField(Out, "stage", TwelveStageHanja(TwelveStage(DayStem, Branch)));
    Out += '}';
}

std::string_view SexName(Sex S) { return S == Sex::Male ? "male" : "female"; }

}  // namespace

void AppendChartJson(std::string& Out, const Chart& C, const Birth& B, int32_t From, int32_t To) {
    const int dayStem = C.Day().Stem;
    Out += "{\"model\":\"precise\",\"birth\":{\"date\":[";
    AppendNumber(Out, C.Date.Year);
    Out += ',';
    AppendNumber(Out, C.Date.Month);
    Out += ',';
    AppendNumber(Out, C.Date.Day);
    Out += "],\"time\":[";
    AppendNumber(Out, C.WallHour);
    Out += ',';
    AppendNumber(Out, C.WallMinute);
    Out += "],";
    if (B.Lunar) {
        Out += "\"lunar\":{\"year\":";
        AppendNumber(Out, B.Year);
        Out += ",\"month\":";
        AppendNumber(Out, B.Month);
        Out += ",\"day\":";
        AppendNumber(Out, B.Day);
        Out += B.Leap ? ",\"leap\":true}," : ",\"leap\":false},";
    }
    AppendField(Out, "sex", SexName(C.Of));
    Out += ",\"longitude\":";
    char number[32];
    std::snprintf(number, sizeof number, "%.4f", B.Longitude);
    Out += number;
    Out += ',';
    AppendField(Out, "zone", B.TimeZone.Name());
    Out += ',';
    AppendField(Out, "zone_offset", OffsetText(C.Clock.ZoneOffset));
    Out += "},\"pillars\":{";
    for (int i = 0; i < 4; ++i) {
        if (i > 0) Out += ',';
        Out += '"';
        Out += PillarKeys[i];
        Out += "\":";
        AppendQuotedPillar(Out, C.Pillars[static_cast<size_t>(i)]);
    }
    Out += "},\"instant_utc\":\"";
    AppendIsoUtc(Out, C.Instant);
    Out += "\",\"clock\":{";
    AppendField(Out, "kind", ClockName(C.Clock.Kind));
    {
        const int64_t days = C.Clock.At >= 0 ? C.Clock.At / 86400 : (C.Clock.At - 86399) / 86400;
        const int64_t time = C.Clock.At - days * 86400;
        const CivilDay date = CivilOf(days);
        Out += ",\"date\":[";
        AppendNumber(Out, date.Year);
        Out += ',';
        AppendNumber(Out, date.Month);
        Out += ',';
        AppendNumber(Out, date.Day);
        Out += "],\"time\":[";
        AppendNumber(Out, time / 3600);
        Out += ',';
        AppendNumber(Out, time / 60 % 60);
        Out += ',';
        AppendNumber(Out, time % 60);
        Out += "],\"offsets\":{\"zone\":";
        AppendNumber(Out, C.Clock.ZoneOffset);
        Out += ",\"longitude\":";
        AppendNumber(Out, C.Clock.LongitudeOffset);
        Out += ",\"equation_of_time\":";
        AppendNumber(Out, C.Clock.EquationOfTime);
        Out += "}},";
    }
    AppendField(Out, "zi", ZiRuleName(C.Zi));
    Out += ",\"details\":{";
    for (int i = 0; i < 4; ++i) {
        const Pillar p = C.Pillars[static_cast<size_t>(i)];
        if (i > 0) Out += ',';
        Out += '"';
        Out += PillarKeys[i];
        Out += "\":{\"hangul\":\"";
        Out += StemHangul(p.Stem);
        Out += BranchHangul(p.Branch);
        Out += "\",\"stem\":";
        AppendStemJson(Out, p.Stem, dayStem, i == 2);
        Out += ",\"branch\":";
        AppendBranchJson(Out, p.Branch, dayStem);
        Out += '}';
    }
    Out += "},\"elements\":{";
    const std::array<int, 5> counts = ElementCounts(C);
    for (int e = 0; e < 5; ++e) {
        if (e > 0) Out += ',';
        Out += '"';
        Out += ElementName(static_cast<Element>(e));
        Out += "\":";
        AppendNumber(Out, counts[static_cast<size_t>(e)]);
    }
    const auto voids = VoidBranches(C.Day());
    Out += "},\"void\":[\"";
    Out += BranchHanja(voids[0]);
    Out += "\",\"";
    Out += BranchHanja(voids[1]);
    Out += "\"],\"luck\":{";
    const LuckPillars& luck = C.Luck;
    AppendField(Out, "direction", luck.Forward ? "forward" : "backward");
    Out += ",\"days\":";
    std::snprintf(number, sizeof number, "%.4f", luck.Days());
    Out += number;
    Out += ",\"term\":{";
    AppendField(Out, "name", OpeningTermHangul(luck.TermIndex));
    Out += ",\"instant_utc\":\"";
    AppendIsoUtc(Out, luck.Term);
    Out += "\"},\"start\":{\"years\":";
    AppendNumber(Out, luck.StartYears);
    Out += ",\"months\":";
    AppendNumber(Out, luck.StartMonths);
    Out += ",\"days\":";
    AppendNumber(Out, luck.StartDays);
    Out += "},\"start_age\":";
    AppendNumber(Out, luck.StartAge);
    Out += ",\"pillars\":[";
    for (int i = 0; i < 10; ++i) {
        if (i > 0) Out += ',';
        Out += "{\"age\":";
        AppendNumber(Out, luck.Age(i));
        Out += ",\"year\":";
        AppendNumber(Out, luck.Year(i));
        Out += ",\"pillar\":";
        AppendQuotedPillar(Out, luck.Pillars[static_cast<size_t>(i)]);
        Out += '}';
    }
    Out += "]}";
    if (From <= To) {
        Out += ",\"years\":[";
        for (int32_t y = From; y <= To; ++y) {
            const Pillar p = YearPillar(y);
            if (y > From) Out += ',';
            Out += "{\"year\":";
            AppendNumber(Out, y);
            Out += ",\"pillar\":";
            AppendQuotedPillar(Out, p);
            Out += ",\"ten_gods\":[\"";
            Out += TenGodHanja(TenGodOf(dayStem, p.Stem));
            Out += "\",\"";
            Out += TenGodHanja(TenGodOf(dayStem, HiddenStemsOf(p.Branch).Principal));
            Out += "\"]}";
        }
        Out += ']';
    }
    Out += ",\"warnings\":[";
    for (int i = 0; i < C.WarningCount; ++i) {
        if (i > 0) Out += ',';
        AppendJsonString(Out, WarningText(C, C.Warnings[static_cast<size_t>(i)]));
    }
    Out += "]}";
}

std::string ChartText(const Chart& C, const Birth& B, std::string_view PlaceName, int32_t From, int32_t To) {
    const int dayStem = C.Day().Stem;
    std::string t;
    t += "model: precise (the four pillars are always computed with the precise model)\n";
    t += "birth: " + LocalText(C.Instant + C.Clock.ZoneOffset).substr(0, 16) + " wall clock";
    if (B.Lunar)
        t += " (lunar " + std::string(B.Leap ? "leap " : "") + std::to_string(B.Year) + "-" + std::to_string(B.Month) +
             "-" + std::to_string(B.Day) + ")";
    t += ", " + std::string(SexName(C.Of)) + ", " + std::string(PlaceName) + "\n";
    t += "instant: " + IsoUtc(C.Instant) + " (" + std::string(B.TimeZone.Name()) + " UTC" +
         OffsetText(C.Clock.ZoneOffset) + ")\n";
    t += "clock: " + std::string(ClockName(C.Clock.Kind)) + " " + LocalText(C.Clock.At);
    if (C.Clock.Kind != ClockKind::Wall) {
        char lon[32];
        std::snprintf(lon, sizeof lon, "%.4f", B.Longitude);
        t += " = UTC" + OffsetText(C.Clock.LongitudeOffset) + " (longitude " + lon + ")";
        if (C.Clock.Kind == ClockKind::Apparent)
            t += " " + std::string(C.Clock.EquationOfTime < 0 ? "- " : "+ ") +
                 std::to_string(std::abs(C.Clock.EquationOfTime)) + " s (equation of time)";
    }
    t += "\nzi: " + std::string(ZiRuleName(C.Zi)) + "\n\n";
    // Four columns, hour first, as a 만세력 prints them.
    const int order[4] = {3, 2, 1, 0};
    const auto row = [&](const char* Label, auto&& Cell) {
        t += Label;
        for (int i : order) {
            std::string cell = Cell(i);
            t += cell;
            // Hanja and Hangul take two columns each: pad to 12 columns.
            int width = 0;
            for (size_t k = 0; k < cell.size(); ++k) {
                const unsigned char c = static_cast<unsigned char>(cell[k]);
                if (c < 0x80) width += 1;
                else if (c >= 0xE0) width += 2;
            }
            t.append(static_cast<size_t>(std::max(1, 12 - width)), ' ');
        }
        while (!t.empty() && t.back() == ' ') t.pop_back();
        t += '\n';
    };
    row("        ", [&](int i) { return std::string(i == 3 ? "時柱 시주" : i == 2 ? "日柱 일주" : i == 1 ? "月柱 월주" : "年柱 년주"); });
    row("pillar  ", [&](int i) { const Pillar p = C.Pillars[static_cast<size_t>(i)]; return PillarHanja(p) + " " + PillarHangul(p); });
    row("stem    ", [&](int i) {
        const int s = C.Pillars[static_cast<size_t>(i)].Stem;
        return std::string(ElementHanja(StemElement(s))) + (StemIsYang(s) ? "+ " : "- ") +
               std::string(i == 2 ? "日干" : TenGodHanja(TenGodOf(dayStem, s)));
    });
    row("branch  ", [&](int i) {
        const int b = C.Pillars[static_cast<size_t>(i)].Branch;
        const int s = HiddenStemsOf(b).Principal;
        return std::string(ElementHanja(BranchElement(b))) + (StemIsYang(s) ? "+ " : "- ") +
               std::string(TenGodHanja(TenGodOf(dayStem, s)));
    });
    row("hidden  ", [&](int i) {
        const HiddenStems h = HiddenStemsOf(C.Pillars[static_cast<size_t>(i)].Branch);
        std::string s(StemHanja(h.Residual));
        if (h.Middle >= 0) s += StemHanja(h.Middle);
        s += StemHanja(h.Principal);
        return s;
    });
    row("stage   ", [&](int i) { return std::string(TwelveStageHanja(TwelveStage(dayStem, C.Pillars[static_cast<size_t>(i)].Branch))); });
    const std::array<int, 5> counts = ElementCounts(C);
    t += "\nelements:";
    for (int e = 0; e < 5; ++e)
        t += " " + std::string(ElementHanja(static_cast<Element>(e))) + " " + std::to_string(counts[static_cast<size_t>(e)]);
    const auto voids = VoidBranches(C.Day());
    t += "\nvoid (空亡): " + std::string(BranchHanja(voids[0])) + std::string(BranchHanja(voids[1])) + "\n";
    const LuckPillars& luck = C.Luck;
    char days[32];
    std::snprintf(days, sizeof days, "%.2f", luck.Days());
    t += "luck (大運): " + std::string(luck.Forward ? "forward" : "backward") + ", " + days + " days " +
         (luck.Forward ? "to " : "from ") + std::string(OpeningTermHangul(luck.TermIndex)) + " " +
         LocalText(luck.Term + C.Clock.ZoneOffset).substr(0, 16) + "; start " + std::to_string(luck.StartYears) +
         " years " + std::to_string(luck.StartMonths) + " months " + std::to_string(luck.StartDays) +
         " days, age " + std::to_string(luck.StartAge) + "\n";
    for (int i = 0; i < 10; ++i)
        t += "  " + std::to_string(luck.Age(i)) + " " + std::to_string(luck.Year(i)) + " " +
             PillarHanja(luck.Pillars[static_cast<size_t>(i)]) + (i == 4 || i == 9 ? "\n" : "  ");
    if (From <= To) {
        t += "years (歲運):\n";
        for (int32_t y = From; y <= To; ++y) {
            const Pillar p = YearPillar(y);
            t += "  " + std::to_string(y) + " " + PillarHanja(p) + " " +
                 std::string(TenGodHanja(TenGodOf(dayStem, p.Stem))) + " " +
                 std::string(TenGodHanja(TenGodOf(dayStem, HiddenStemsOf(p.Branch).Principal))) + "\n";
        }
    }
    for (const Warning& w : C.WarningList()) t += "warning: " + WarningText(C, w) + "\n";
    return t;
}

// ---------------------------------------------------------------------------
// The command

CLI::App* AddSajuCommand(CLI::App& App, SajuOptions& Options) {
    CLI::App* command =
        App.add_subcommand("saju", "The four pillars (사주팔자) of a birth, or of births read from standard input");
    command->add_option("DATE", Options.Date, "Birth date YEAR-MONTH-DAY (default: births from standard input)");
    command->add_option("TIME", Options.Time, "Wall-clock time HOUR:MINUTE");
    command->add_option("--sex", Options.Sex, "m or f (for the direction of the luck pillars)");
    command->add_flag("--lunar", Options.Lunar, "DATE is a lunisolar date of the official calendar");
    command->add_flag("--leap", Options.Leap, "With --lunar: in the leap month of that number");
    command->add_option("--place", Options.Place, "Birthplace: 서울 (default), 부산, 평양, ... or seoul, busan, ...");
    command->add_option("--longitude", Options.Longitude, "Birthplace longitude, degrees east (with --tz for a zone)");
    command->add_option("--tz", Options.Zone, "IANA time zone of the wall clock (default Asia/Seoul)");
    command->add_option("--clock", Options.Clock, "Clock of day and hour: mean (default), apparent, wall");
    command->add_option("--zi", Options.Zi, "23:00-24:00 rule: split (default), jasi, midnight");
    command->add_option("--fold", Options.Fold, "A wall time that happened twice: first (default) or second");
    command->add_option("--years", Options.Years, "Also the year pillars (세운) of FROM-TO");
    command->add_flag("--json", Options.Json, "Print JSON (for many births one object a line)");
    AddModelOption(*command, Options.Model);
    command->footer(
        "Year and month: the real instant (the wall clock through the IANA time-zone database) against the\n"
        "opening terms of the precise model, to the second (--precise is accepted, --classic refused); the\n"
        "year changes at 입춘. Day and hour: on the clock chosen: local mean time at the birthplace (mean),\n"
        "with the equation of time (apparent), or the wall clock. 23:00-24:00: split keeps the evening's\n"
        "day and takes the next day's hour stem,\n"
        "jasi changes the day at 23:00, midnight keeps both of the evening. A wall time skipped when the\n"
        "clocks went forward is read with the offset before; a repeated one as the first (--fold second).\n"
        "\n"
        "Without DATE, each line of standard input is a birth: DATE TIME SEX (with --lunar, \"leap\" may\n"
        "follow); the other options apply to all. One line out for each: INPUT<TAB>YEAR MONTH DAY HOUR\n"
        "pillars<TAB>instant UTC<TAB>luck direction and start age<TAB>ten luck pillars<TAB>warnings joined\n"
        "by \" | \"; with --json the chart's JSON object with \"input\". A line that fails gives\n"
        "INPUT<TAB>error: MESSAGE ({\"model\": ..., \"input\": ..., \"error\": ...}) and the run goes on.\n"
        "\n"
        "Exit status: 0; 2 for a mistake in the options or the birth (one line on standard error);\n"
        "for many births 1 when any line failed.");
    return command;
}

SajuLines::SajuLines(FourPillars& Pillars, const Birth& Settings, bool Lunar, bool Json)
    : pillars_(Pillars), settings_(Settings), lunar_(Lunar), json_(Json) {}

bool SajuLines::Answer(const BatchLine& Line, std::string& Out) {
    std::string_view text = Line.Text();
    try {
        Birth b = settings_;
        const std::string_view date = NextWord(text), time = NextWord(text), sex = NextWord(text),
                               leap = NextWord(text);
        if (sex.empty() || !WithoutBlanks(text).empty() || (!leap.empty() && (!lunar_ || leap != "leap")))
            throw UsageError(std::string("a birth line is DATE TIME SEX") + (lunar_ ? " [leap]" : "") +
                             " (1990-05-15 14:30 m)");
        ReadDate(date, lunar_, !leap.empty(), b);
        ParseTime(time, b.Hour, b.Minute);
        b.Of = ParseSex(sex);
        const Chart chart = pillars_.Compute(b);
        if (json_) {
            // The line's object with "input" after "model".
            Line.Begin(Out, Precise);
            json_scratch_.clear();
            AppendChartJson(json_scratch_, chart, b, 1, 0);
            Out.append(json_scratch_, std::string_view("{\"model\":\"precise\"").size());
            Out += '\n';
        } else {
            Line.Begin(Out, Precise);
            for (int i = 0; i < 4; ++i) {
                if (i > 0) Out += ' ';
                AppendPillar(Out, chart.Pillars[static_cast<size_t>(i)]);
            }
            Out += '\t';
            AppendIsoUtc(Out, chart.Instant);
            Out += chart.Luck.Forward ? "\tforward " : "\tbackward ";
            AppendNumber(Out, chart.Luck.StartAge);
            Out += '\t';
            for (int i = 0; i < 10; ++i) {
                if (i > 0) Out += ' ';
                AppendPillar(Out, chart.Luck.Pillars[static_cast<size_t>(i)]);
            }
            Out += '\t';
            for (int i = 0; i < chart.WarningCount; ++i) {
                if (i > 0) Out += " | ";
                Out += WarningText(chart, chart.Warnings[static_cast<size_t>(i)]);
            }
            Out += '\n';
        }
        return true;
    } catch (const UsageError& e) {
        return Line.Fail(Out, Precise, e.what());
    } catch (const BirthError& e) {
        return Line.Fail(Out, Precise, e.what());
    } catch (const ChartRangeError& e) {
        return Line.Fail(Out, Precise, e.what());
    } catch (const std::exception& e) {
        return Line.Fail(Out, Precise, std::string("calendar error: ") + e.what());
    }
}

int RunSaju(const SajuOptions& Options, ByteSource& Input, std::ostream& Out) {
    if (Options.Model.Kind && *Options.Model.Kind != ModelKind::Precise)
        throw UsageError(std::string("saju always computes with the precise model (the minute of a solar term decides "
                                     "the pillars); --") +
                         ModelName(*Options.Model.Kind) + " is not accepted");
    if (Options.Leap && !Options.Lunar) throw UsageError("--leap needs --lunar");
    // The settings every birth shares.
    Birth settings;
    std::string placeName = "서울";
    try {
        if (!Options.Place.empty()) {
            if (!Options.Longitude.empty() || !Options.Zone.empty())
                throw UsageError("--place gives the longitude and zone: leave out --longitude and --tz");
            const Place* place = PlaceNamed(Options.Place);
            if (place == nullptr) {
                std::string known;
                for (const Place& p : Places()) known += (known.empty() ? "" : ", ") + std::string(p.Hangul);
                throw UsageError("unknown place " + Quoted(Options.Place) + " (known: " + known +
                                 "; or --longitude and --tz)");
            }
            settings.Longitude = place->Longitude;
            settings.TimeZone = Zone::Named(place->Zone);
            placeName = std::string(place->Hangul);
        } else {
            if (!Options.Zone.empty() && Options.Longitude.empty())
                throw UsageError("--tz needs --longitude: the birthplace's longitude sets its mean time");
            if (!Options.Longitude.empty()) {
                settings.Longitude = ParseLongitude(Options.Longitude);
                placeName = "longitude " + Options.Longitude;
            }
            settings.TimeZone = Zone::Named(Options.Zone.empty() ? "Asia/Seoul" : Options.Zone);
        }
    } catch (const BirthError& e) {
        throw UsageError(e.what());
    }
    const std::optional<ClockKind> clock = ClockNamed(Options.Clock);
    if (!clock) throw UsageError("clock " + Quoted(Options.Clock) + " is not mean, apparent or wall");
    settings.Clock = *clock;
    const std::optional<ZiRule> zi = ZiRuleNamed(Options.Zi);
    if (!zi) throw UsageError("zi rule " + Quoted(Options.Zi) + " is not split, jasi or midnight");
    settings.Zi = *zi;
    if (Options.Fold != "first" && Options.Fold != "second")
        throw UsageError("fold " + Quoted(Options.Fold) + " is not first or second");
    settings.Repeated = Options.Fold == "second" ? Fold::Second : Fold::First;
    int32_t from = 1, to = 0;
    if (!Options.Years.empty()) ParseYears(Options.Years, from, to);

    // The official calendar with its ephemeris checked (ModelDataError names
    // what is missing).
    const saju::ModelCalendar calendar(OfficialModel());
    FourPillars pillars(calendar);
    if (from <= to && (from < pillars.FirstYear() || to > pillars.LastYear()))
        throw UsageError("years " + Options.Years + " are outside the years " + std::to_string(pillars.FirstYear()) +
                         " to " + std::to_string(pillars.LastYear()) + " of the four pillars");

    if (!Options.Date.empty()) {
        if (Options.Time.empty()) throw UsageError("saju needs the time of birth after the date: DATE TIME (14:30)");
        if (Options.Sex.empty()) throw UsageError("saju needs --sex m or --sex f (for the luck pillars)");
        Birth b = settings;
        ReadDate(Options.Date, Options.Lunar, Options.Leap, b);
        ParseTime(Options.Time, b.Hour, b.Minute);
        b.Of = ParseSex(Options.Sex);
        Chart chart;
        try {
            chart = pillars.Compute(b);
        } catch (const BirthError& e) {
            throw UsageError(e.what());
        } catch (const ChartRangeError& e) {
            throw UsageError(e.what());
        } catch (const CalendarDataError& e) {
            throw ModelDataError(e.what());
        }
        std::string text;
        if (Options.Json) {
            AppendChartJson(text, chart, b, from, to);
            text += '\n';
        } else {
            text = ChartText(chart, b, placeName, from, to);
        }
        Out << text << std::flush;
        if (!Out) throw StreamError(WriteFailureText());
        return 0;
    }
    if (!Options.Time.empty() || !Options.Sex.empty())
        throw UsageError("TIME and --sex go with DATE; births from standard input carry their own");
    if (from <= to) throw UsageError("--years goes with a single birth");

    SajuLines lines(pillars, settings, Options.Lunar, Options.Json);
    BatchServer server({LongestSajuLine, "a birth", Options.Json, Precise},
                       [&](const BatchLine& Line, std::string& Block) { return lines.Answer(Line, Block); });
    return server.Serve(Input, Out);
}

std::unique_ptr<Command> MakeSajuCommand() {
    return MakeCommand<SajuOptions>(&AddSajuCommand, [](const SajuOptions& Options, const Context& With) {
        // The model options count before the command as after it.
        SajuOptions asked = Options;
        asked.Model = With.Asked;
        return RunSaju(asked, With.In, With.Out);
    });
}

}  // namespace velmaro::cli
