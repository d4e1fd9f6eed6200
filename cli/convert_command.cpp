#include "convert_command.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "command.h"
#include "date_argument.h"
#include "lunar_search.h"
#include "usage_error.h"
#include "utf8_text.h"

namespace velmaro::cli {
namespace {

// Output is handed on in blocks of about this size.
constexpr size_t OutputBlock = 64 * 1024;

// A month or day of 1 to 99, with a leading zero below 10.
[[gnu::always_inline]] inline char* WriteTwoDigits(char* Out, int Value) {
    if (Value < 0 || Value > 99) return WriteNumber(Out, Value);
    Out[0] = static_cast<char>('0' + Value / 10);
    Out[1] = static_cast<char>('0' + Value % 10);
    return Out + 2;
}

// The most a lunisolar date, its kind and the model take: a tab, a year of up
// to 11 characters, two dashes, month and day of up to 6 each, "\tnormal\t",
// the model's name and a line break.
constexpr size_t LongestLunarPart = 1 + 11 + 2 + 6 + 6 + 8;

void AppendTwoDigits(std::string& Out, int Value) {
    if (Value < 10) Out += '0';
    AppendNumber(Out, Value);
}

// 2024-01-01: the form of the solar command's dates.
void AppendIsoDate(std::string& Out, int32_t Year, int Month, int Day) {
    AppendNumber(Out, Year);
    Out += '-';
    AppendTwoDigits(Out, Month);
    Out += '-';
    AppendTwoDigits(Out, Day);
}

void AppendDateArray(std::string& Out, const dates::CivilDate& Day) {
    Out += '[';
    AppendNumber(Out, Day.Year);
    Out += ',';
    AppendNumber(Out, Day.Month);
    Out += ',';
    AppendNumber(Out, Day.Day);
    Out += ']';
}

// Days before a month of a common year, by month (1-12; 13: the year's).
constexpr int DaysBeforeMonth[14] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// Printable ASCII alone needs no repair and no escape.
bool IsPlainAscii(std::string_view Text) {
    for (const char c : Text)
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
    return true;
}

// "2023-2-1 leap": the date and whether it names a leap month.
std::string_view WithoutLeapWord(std::string_view Text, bool& Leap) {
    constexpr std::string_view Word = "leap";
    if (Text.size() > Word.size() && Text.substr(Text.size() - Word.size()) == Word &&
        IsBlank(Text[Text.size() - Word.size() - 1])) {
        Leap = true;
        return WithoutBlanks(Text.substr(0, Text.size() - Word.size()));
    }
    return Text;
}

}  // namespace

CLI::App* AddConvertCommand(CLI::App& App, ConvertOptions& Options) {
    CLI::App* command = App.add_subcommand("convert", "Convert many dates, from the arguments or standard input");
    command->add_option("DATE", Options.Dates, "Dates to convert (default: one a line from standard input)");
    CLI::Option* toLunar =
        command->add_flag("--to-lunar", Options.ToLunar, "Gregorian dates to lunisolar ones (the default)");
    CLI::Option* toSolar = command->add_flag("--to-solar", Options.ToSolar,
                                             "Lunisolar dates to the Gregorian date(s) that carry them");
    toLunar->excludes(toSolar);
    command->add_flag("--leap", Options.Leap, "With --to-solar: every date is in the leap month of its number")
        ->needs(toSolar);
    command->add_flag("--json", Options.Json, "Print one JSON object a line (JSON Lines)");
    command->add_flag("--julian", Options.Julian, "Read and write the solar dates in the Julian calendar");
    AddModelOption(*command, Options.Model);
    command->footer(
        "Dates are YEAR-MONTH-DAY as for day (Gregorian) and solar (lunisolar); with --to-solar a date may\n"
        "end in \" leap\" (2023-2-1 leap) for the leap month. With --julian the Gregorian dates read and\n"
        "written (also in the JSON) are Julian ones instead. Without DATE arguments each line of standard\n"
        "input is one date; blanks around it are ignored, blank lines skipped. Lines end at LF, CRLF or a\n"
        "lone CR; a UTF-8 byte-order mark at the start is skipped.\n"
        "\n"
        "One output line for each date, in order, written as the input arrives (in blocks, and whenever\n"
        "the command waits for more input, so a terminal sees each answer at once):\n"
        "  --to-lunar  INPUT<TAB>2024-01-01<TAB>normal (or leap): the lunisolar date, month and day padded\n"
        "  --to-solar  INPUT<TAB>2023-03-22: the Gregorian dates, several joined by \",\", none for a\n"
        "              lunisolar date that does not exist (day 30 of a 29-day month, a leap month the\n"
        "              year lacks)\n"
        "  --json      {\"model\": ..., \"input\": ..., \"date\": [Y, M, D], \"lunar\": {...as day --json...}}\n"
        "              or {\"model\": ..., \"input\": ..., \"lunar\": {...}, \"dates\": [[Y, M, D], ...]}\n"
        "\n"
        "A line that cannot be converted gives INPUT<TAB>error: MESSAGE (with --json\n"
        "{\"model\": ..., \"input\": ..., \"error\": ...}) and the run goes on: a malformed date, a\n"
        "Gregorian day that does not exist (2024-02-30), a year outside the model's, a line longer than\n"
        "1000 bytes or one that is not UTF-8. The input is echoed as given, except that bytes which are\n"
        "not UTF-8 (and in the plain output control characters such as TAB) become U+FFFD and a line\n"
        "over 1000 bytes is cut there, with U+2026 (an ellipsis) after it.\n"
        "\n"
        "Exit status: 0 when every line was converted (also for no input at all), 1 when any line\n"
        "failed or the input could not be read, 2 for a mistake in the options (nothing is converted).");
    return command;
}

DateConverter::DateConverter(ModelRequest Request, Direction Way, bool AllLeap, bool Json, bool Julian)
    : request_(Request), way_(Way), allLeap_(AllLeap), json_(Json), julian_(Julian) {
    // A line that names no year (a malformed one) is put to the model of the
    // present years.
    UseModelOfYear(2000);
    present_ = model_;
    const CalendarModel& precise = ModelOfKind(ModelKind::Precise);
    if (way_ == Direction::ToLunar && !json_ && !julian_ &&
        ModelKindForYear(request_, precise.FirstYear()) == ModelKind::Precise &&
        ModelKindForYear(request_, precise.LastYear()) == ModelKind::Precise && present_->Kind() == ModelKind::Precise) {
        // (The model of the present years, made ready above.)
        official_ = present_;
        quickFirst_ = std::max(precise.FirstYear(), 1000);
        quickLast_ = std::min(precise.LastYear(), 9999);
    }
    scratch_.reserve(4 * LongestConvertLine + 16);
}

void DateConverter::UseModelOfYear(int64_t Year) {
    const ModelKind kind = ModelKindForYear(request_, Year);
    if (model_ != nullptr && model_->Kind() == kind) return;
    // Each model is made ready (its data checked) once a run: the lines
    // after the first take it without asking again.
    for (const CalendarModel* ready : ready_) {
        if (ready->Kind() == kind) {
            model_ = ready;
            return;
        }
    }
    model_ = &ModelChoice(request_).ForYear(Year);
    ready_.push_back(model_);
}

// The plain output's last column names the model.
void DateConverter::End(std::string& Out) {
    Out += '\t';
    Out += model_->Name();
    Out += '\n';
}

// The input as given, safe to print: invalid bytes (and in plain output the
// control characters) become U+FFFD; a line cut at the limit ends in "…".
void DateConverter::Begin(const InputLine& Line, std::string& Out) {
    const bool plainAscii = !Line.TooLong() && IsPlainAscii(Line.Text);
    if (json_) {
        Out += "{\"model\":\"";
        Out += model_->Name();
        Out += "\",\"input\":";
        if (plainAscii) {
            Out += '"';
            Out += Line.Text;
            Out += '"';
        } else {
            scratch_.clear();
            AppendRepairedUtf8(scratch_, Line.TooLong() ? WithoutCutCharacter(Line.Text) : Line.Text, false);
            if (Line.TooLong()) scratch_ += "\xE2\x80\xA6";
            AppendJsonString(Out, scratch_);
        }
        return;
    }
    if (plainAscii) {
        Out += Line.Text;
    } else {
        AppendRepairedUtf8(Out, Line.TooLong() ? WithoutCutCharacter(Line.Text) : Line.Text, true);
        if (Line.TooLong()) Out += "\xE2\x80\xA6";
    }
    Out += '\t';
}

void DateConverter::Error(const InputLine& Line, std::string_view Message, std::string& Out) {
    Begin(Line, Out);
    if (json_) {
        Out += ",\"error\":";
        scratch_.clear();
        AppendRepairedUtf8(scratch_, Message, false);
        AppendJsonString(Out, scratch_);
        Out += "}\n";
    } else {
        Out += "error: ";
        AppendRepairedUtf8(Out, Message, true);
        Out += '\n';
    }
}

// Most lines to convert are a date alone, written YYYY-MM-DD, of the
// precise model's years: read at the fixed places and written as ToLunar
// writes them, without the general path's looks at the line. Any other line
// (another form, no date, another model) is left to that path.
// (Inline: the quick lines' loop calls it for every line. What a first
// look at a year or a day needs is apart.)
[[gnu::always_inline]] inline const DateConverter::QuickDay* DateConverter::QuickDayOf(std::string_view Text) {
    if (Text.size() != 10 || Text[4] != '-' || Text[7] != '-') return nullptr;
    const auto digit = [&](size_t At) { return static_cast<unsigned>(Text[At] - '0'); };
    if (std::max({digit(0), digit(1), digit(2), digit(3), digit(5), digit(6), digit(8), digit(9)}) > 9) return nullptr;
    const auto year = static_cast<int32_t>(digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3));
    const auto month = static_cast<int>(digit(5) * 10 + digit(6));
    const auto day = static_cast<int>(digit(8) * 10 + digit(9));
    if (year < quickFirst_ || year > quickLast_ || month < 1 || month > 12 || day < 1) return nullptr;
    const bool leapYear = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    const int dayOfYear = DaysBeforeMonth[month] + (leapYear && month > 2 ? 1 : 0) + day - 1;
    if (day > DaysBeforeMonth[month + 1] - DaysBeforeMonth[month] + (leapYear && month == 2 ? 1 : 0)) return nullptr;

    QuickYear* slot = quickYears_.empty() ? nullptr : quickYears_[static_cast<uint32_t>(year) % QuickSlots].get();
    if (slot == nullptr || slot->Year != year) [[unlikely]]
        slot = &QuickYearOf(year);
    QuickDay& known = slot->Days[dayOfYear];
    if (known.Month == 0 && !Remember(known, year, month, day)) [[unlikely]]
        return nullptr;
    return &known;
}

DateConverter::QuickYear& DateConverter::QuickYearOf(int32_t Year) {
    if (quickYears_.empty()) quickYears_.resize(QuickSlots);
    std::unique_ptr<QuickYear>& slot = quickYears_[static_cast<uint32_t>(Year) % QuickSlots];
    if (!slot) slot = std::make_unique<QuickYear>();
    slot->Year = Year;
    std::fill(std::begin(slot->Days), std::end(slot->Days), QuickDay{});
    return *slot;
}

bool DateConverter::Remember(QuickDay& Known, int32_t Year, int Month, int Day) {
    const LunisolarDate lunar =
        official_->SolarToLunar({Year, static_cast<int16_t>(Month), static_cast<int16_t>(Day)});
    // (Every date of these years has a lunar year of four digits or three,
    // and fits; one that did not would take the general path.)
    if (lunar.LunarYear < 0 || lunar.LunarYear > UINT16_MAX || lunar.LunarMonth < 1 || lunar.LunarMonth > 12 ||
        lunar.LunarDay < 1 || lunar.LunarDay > 30)
        return false;
    Known = {static_cast<uint16_t>(lunar.LunarYear), static_cast<uint8_t>(lunar.LunarMonth),
             static_cast<uint8_t>(lunar.LunarDay | (lunar.Leap ? 0x80 : 0))};
    return true;
}

bool DateConverter::QuickToLunar(const InputLine& Line, std::string& Out) {
    if (Line.Length != 10) return false;
    const QuickDay* known = QuickDayOf(Line.Text);
    if (known == nullptr) return false;
    model_ = official_;
    AppendCommonLine(Line.Text, *official_, LunisolarOf(*known), Out);
    return true;
}

size_t DateConverter::QuickLines(std::string_view Bytes, std::string& Out) {
    if (quickFirst_ > quickLast_ || Out.size() >= OutputBlock) return 0;
    // A whole line at the start of Rest that is a quick date, with the bytes
    // it takes with its LF or CRLF.
    size_t lineBytes = 0;
    const auto quickLine = [&](std::string_view Rest) -> const QuickDay* {
        if (Rest.size() < 11) return nullptr;
        lineBytes = Rest[10] == '\n' ? 11 : Rest.size() >= 12 && Rest[10] == '\r' && Rest[11] == '\n' ? 12 : 0;
        return lineBytes == 0 ? nullptr : QuickDayOf(Rest.substr(0, 10));
    };
    const QuickDay* known = quickLine(Bytes);
    if (known == nullptr) return 0;

    // What follows the lunar date, for a normal and a leap month, padded so
    // that it is copied whole.
    const std::string_view name = NameOf(*official_);
    constexpr size_t TailRoom = 32;
    char tails[2][TailRoom] = {};
    size_t tailSizes[2] = {};
    for (const bool leap : {false, true}) {
        const std::string tail = (leap ? "\tleap\t" : "\tnormal\t") + std::string(name) + "\n";
        if (tail.size() > TailRoom) return 0;  // (no model's name is that long)
        std::memcpy(tails[leap ? 1 : 0], tail.data(), tail.size());
        tailSizes[leap ? 1 : 0] = tail.size();
    }

    // The lines are written in place up to the end of the block, the room
    // left over cut off at the end.
    const size_t start = Out.size();
    Out.resize(OutputBlock + 10 + 1 + 10 + TailRoom);
    char* out = Out.data() + start;
    const char* const full = Out.data() + OutputBlock;
    size_t used = 0;
    do {
        // The input, a tab and the lunar date: YYYY-MM-DD (a year before
        // 1000 in three digits).
        std::memcpy(out, Bytes.data() + used, 10);
        out[10] = '\t';
        out += 11;
        const int year = known->LunarYear;
        if (year >= 1000) {
            out = WriteTwoDigits(out, year / 100);
            out = WriteTwoDigits(out, year % 100);
        } else {
            out = WriteNumber(out, year);
        }
        *out++ = '-';
        out = WriteTwoDigits(out, known->Month);
        *out++ = '-';
        out = WriteTwoDigits(out, known->DayAndLeap & 0x7F);
        const int leap = (known->DayAndLeap & 0x80) != 0 ? 1 : 0;
        std::memcpy(out, tails[leap], TailRoom);
        out += tailSizes[leap];
        used += lineBytes;
    } while (out < full && (known = quickLine(Bytes.substr(used))) != nullptr);
    Out.resize(static_cast<size_t>(out - Out.data()));
    model_ = official_;
    return used;
}

LunisolarDate DateConverter::LunisolarOf(const QuickDay& Known) {
    LunisolarDate lunar;
    lunar.LunarYear = Known.LunarYear;
    lunar.LunarMonth = Known.Month;
    lunar.LunarDay = Known.DayAndLeap & 0x7F;
    lunar.Leap = (Known.DayAndLeap & 0x80) != 0;
    return lunar;
}

std::string_view DateConverter::NameOf(const CalendarModel& Model) {
    if (namedModel_ != &Model) {
        namedModel_ = &Model;
        modelName_ = Model.Name();
    }
    return modelName_;
}

// The common line: the input, the lunisolar date, the month's kind and the
// model. Out has room for LongestLunarPart, the name and a line break after
// the input.
char* DateConverter::WriteCommonLine(char* Out, std::string_view Input, const LunisolarDate& Lunar,
                                     std::string_view Name) {
    char* out = Out;
    std::memcpy(out, Input.data(), Input.size());
    out += Input.size();
    *out++ = '\t';
    if (Lunar.LunarYear >= 1000 && Lunar.LunarYear <= 9999) {
        out = WriteTwoDigits(out, Lunar.LunarYear / 100);
        out = WriteTwoDigits(out, Lunar.LunarYear % 100);
    } else {
        out = WriteNumber(out, Lunar.LunarYear);
    }
    *out++ = '-';
    out = WriteTwoDigits(out, Lunar.LunarMonth);
    *out++ = '-';
    out = WriteTwoDigits(out, Lunar.LunarDay);
    const std::string_view kind = Lunar.Leap ? "\tleap\t" : "\tnormal\t";
    std::memcpy(out, kind.data(), kind.size());
    out += kind.size();
    std::memcpy(out, Name.data(), Name.size());
    out += Name.size();
    *out++ = '\n';
    return out;
}

// The common line, appended to the block. (Its input is not too long, so
// the line fits the buffer.)
void DateConverter::AppendCommonLine(std::string_view Input, const CalendarModel& Model, const LunisolarDate& Lunar,
                                     std::string& Out) {
    const std::string_view name = NameOf(Model);
    char line[LongestConvertLine + LongestLunarPart + 16 + 1];
    if (Input.size() + LongestLunarPart + name.size() + 1 > sizeof line) throw std::logic_error("convert line too long");
    const char* const end = WriteCommonLine(line, Input, Lunar, name);
    Out.append(line, static_cast<size_t>(end - line));
}

bool DateConverter::Convert(const InputLine& Line, std::string& Out) {
    if (QuickToLunar(Line, Out)) return true;
    if (Line.TooLong()) {
        Error(Line,
              "line of " + std::to_string(Line.Length) + " bytes is longer than the " +
                  std::to_string(LongestConvertLine) + " bytes a date may take",
              Out);
        return false;
    }
    const std::string_view text = WithoutBlanks(Line.Text);
    if (text.empty()) return true;
    model_ = present_;
    // Printable ASCII is UTF-8: the common line needs no further look.
    plainLine_ = IsPlainAscii(Line.Text);
    if (!plainLine_ && !IsValidUtf8(Line.Text)) {
        Error(Line, "line is not UTF-8 text", Out);
        return false;
    }
    try {
        return way_ == Direction::ToLunar ? ToLunar(text, Line, Out) : ToSolar(text, Line, Out);
    } catch (const Failure& error) {
        // No ephemeris: the run ends, as for the other commands.
        if (error.Kind() == FailureKind::Data || error.Kind() == FailureKind::Stream) throw;
        Error(Line, error.what(), Out);
    } catch (const std::exception& error) {
        Error(Line, std::string("calendar error: ") + error.what(), Out);
    }
    return false;
}

bool DateConverter::ToLunar(std::string_view Text, const InputLine& Line, std::string& Out) {
    // The quick reading, and for a date it refuses the full one for its message.
    const std::optional<dates::CivilDate> quick = julian_ ? std::nullopt : ReadCivilDate(Text, request_);
    const dates::CivilDate date =
        julian_ ? ParseJulianDate(Text, request_) : quick ? *quick : ParseCivilDate(Text, request_);
    UseModelOfYear(date.Year);
    const CalendarModel& model = *model_;
    if (date.Year < model.FirstYear() || date.Year > model.LastYear())
        CheckYearOf(model, date.Year, "date " + std::string(Text));
    const LunisolarDate lunar = model.SolarToLunar({date.Year, date.Month, date.Day});

    if (!json_ && plainLine_) {
        AppendCommonLine(Line.Text, model, lunar, Out);
        return true;
    }

    Begin(Line, Out);
    if (json_) {
        Out += ",\"date\":";
        AppendDateArray(Out, julian_ ? JulianOf(date, model) : date);
        Out += ",\"lunar\":{\"year\":";
        AppendNumber(Out, lunar.LunarYear);
        Out += ",\"month\":";
        AppendNumber(Out, lunar.LunarMonth);
        Out += ",\"day\":";
        AppendNumber(Out, lunar.LunarDay);
        Out += lunar.Leap ? ",\"leap\":true" : ",\"leap\":false";
        Out += lunar.BigMonth ? ",\"big\":true}}\n" : ",\"big\":false}}\n";
    } else {
        AppendIsoDate(Out, lunar.LunarYear, lunar.LunarMonth, lunar.LunarDay);
        Out += lunar.Leap ? "\tleap" : "\tnormal";
        End(Out);
    }
    return true;
}

bool DateConverter::ToSolar(std::string_view Text, const InputLine& Line, std::string& Out) {
    bool leap = allLeap_;
    const std::string_view dateText = WithoutLeapWord(Text, leap);
    const LunarQuery query = ParseLunarDate(dateText, leap);
    UseModelOfYear(query.Year);
    const CalendarModel& model = *model_;
    CheckLunarYearOf(model, query.Year, "lunar date " + std::string(dateText));
    LunarSearch search = SearchSolarDates(model, query);
    if (julian_) {
        for (dates::CivilDate& date : search.Dates) date = JulianOf(date, model);
    }
    // A lunisolar date that does not exist has no Gregorian date: an answer,
    // not an error. Dates beyond the model's years are an error.
    if (search.Result == LunarSearch::Outcome::OutsideYears) throw UsageError(NotFoundMessage(model, query, search));

    Begin(Line, Out);
    if (json_) {
        Out += ",\"lunar\":{\"year\":";
        AppendNumber(Out, query.Year);
        Out += ",\"month\":";
        AppendNumber(Out, query.Month);
        Out += ",\"day\":";
        AppendNumber(Out, query.Day);
        Out += query.Leap ? ",\"leap\":true},\"dates\":[" : ",\"leap\":false},\"dates\":[";
        for (size_t i = 0; i < search.Dates.size(); ++i) {
            if (i > 0) Out += ',';
            AppendDateArray(Out, search.Dates[i]);
        }
        Out += "]}\n";
    } else {
        for (size_t i = 0; i < search.Dates.size(); ++i) {
            if (i > 0) Out += ',';
            AppendIsoDate(Out, search.Dates[i].Year, search.Dates[i].Month, search.Dates[i].Day);
        }
        End(Out);
    }
    return true;
}

int RunConvert(const ConvertOptions& Options, const ModelChoice& Models, ByteSource& Input, std::ostream& Out) {
    DateConverter converter(Models.Request(), Options.ToSolar ? DateConverter::Direction::ToSolar
                                                   : DateConverter::Direction::ToLunar,
                            Options.Leap, Options.Json, Options.Julian);
    std::string block;
    block.reserve(OutputBlock + 8 * LongestConvertLine);
    // The reason the system gave when the output first failed.
    int writeError = 0;
    const auto noteFailure = [&] {
        if (!Out && writeError == 0) writeError = errno != 0 ? errno : EIO;
    };
    const auto handOn = [&] {
        errno = 0;
        if (!block.empty()) Out.write(block.data(), static_cast<std::streamsize>(block.size()));
        Out.flush();
        noteFailure();
        block.clear();
    };
    bool failed = false;
    // A full block is written without a flush: the stream's own buffer
    // keeps what it will.
    const auto handOnBlock = [&] {
        errno = 0;
        Out.write(block.data(), static_cast<std::streamsize>(block.size()));
        noteFailure();
        block.clear();
    };
    const auto convert = [&](const InputLine& line) {
        failed = !converter.Convert(line, block) || failed;
        if (block.size() >= OutputBlock) handOnBlock();
    };

    if (!Options.Dates.empty()) {
        // Each argument is a line (one with a line break in it is no date).
        for (const std::string& date : Options.Dates)
            convert(InputLine{std::string_view(date).substr(0, LongestConvertLine), date.size()});
    } else {
        LineReader reader(Input, LongestConvertLine, handOn);
        InputLine line;
        for (;;) {
            // The plain dates among the lines read, taken together; then
            // the next line of another kind.
            reader.Consume(converter.QuickLines(reader.Buffered(), block));
            if (block.size() >= OutputBlock) {
                handOnBlock();
                continue;
            }
            if (!reader.Next(line)) break;
            convert(line);
        }
    }
    handOn();
    if (!Out) throw StreamError(std::string("cannot write the output: ") + std::strerror(writeError != 0 ? writeError : EIO));
    return failed ? 1 : 0;
}

std::unique_ptr<Command> MakeConvertCommand() {
    return MakeCommand<ConvertOptions>(&AddConvertCommand, [](const ConvertOptions& Options, const Context& With) {
        return RunConvert(Options, With.Models, With.In, With.Out);
    });
}

}  // namespace velmaro::cli
