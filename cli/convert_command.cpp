#include "convert_command.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "batch_server.h"
#include "command.h"
#include "date_argument.h"
#include "json_lines.h"
#include "lunar_search.h"
#include "usage_error.h"
#include "utf8_text.h"

namespace velmaro::cli {
namespace {

constexpr size_t OutputBlock = BatchServer::OutputBlock;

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

// Days before a month of a common year, by month (1-12; 13: the year's).
constexpr int DaysBeforeMonth[14] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// A YYYY-MM-DD text: its numbers, read at their fixed places (none checked
// against a calendar); false for any other text.
[[gnu::always_inline]] inline bool ReadFixedDate(std::string_view Text, int32_t& Year, int& Month, int& Day) {
    if (Text.size() != 10 || Text[4] != '-' || Text[7] != '-') return false;
    const auto digit = [&](size_t At) { return static_cast<unsigned>(Text[At] - '0'); };
    if (std::max({digit(0), digit(1), digit(2), digit(3), digit(5), digit(6), digit(8), digit(9)}) > 9) return false;
    Year = static_cast<int32_t>(digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3));
    Month = static_cast<int>(digit(5) * 10 + digit(6));
    Day = static_cast<int>(digit(8) * 10 + digit(9));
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
        "  --to-solar  INPUT<TAB>2023-03-22: the Gregorian dates, several joined by \",\"\n"
        "  --json      {\"model\": ..., \"input\": ..., \"date\": [Y, M, D], \"lunar\": {...as day --json...}}\n"
        "              or {\"model\": ..., \"input\": ..., \"lunar\": {...}, \"dates\": [[Y, M, D], ...]}\n"
        "\n"
        "A line that cannot be converted gives INPUT<TAB>error: MESSAGE (with --json\n"
        "{\"model\": ..., \"input\": ..., \"error\": ...}) and the run goes on: a malformed date, a\n"
        "Gregorian day that does not exist (2024-02-30), a lunisolar date that does not exist (day 30\n"
        "of a 29-day month, a leap month the year lacks; in the words of solar), a year outside the\n"
        "model's, a line longer than 1000 bytes or one that is not UTF-8. The input is echoed as given,\n"
        "except that bytes which are not UTF-8 (and in the plain output control characters such as TAB)\n"
        "become U+FFFD and a line over 1000 bytes is cut there, with U+2026 (an ellipsis) after it.\n"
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
    if (!json_ && !julian_ &&
        ModelKindForYear(request_, precise.FirstYear()) == ModelKind::Precise &&
        ModelKindForYear(request_, precise.LastYear()) == ModelKind::Precise && present_->Kind() == ModelKind::Precise) {
        // (The model of the present years, made ready above.)
        official_ = present_;
        quickFirst_ = std::max(precise.FirstYear(), 1000);
        quickLast_ = std::min(precise.LastYear(), 9999);
    }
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
void DateConverter::End(std::string& Out) const {
    Out += '\t';
    Out += model_->Name();
    Out += '\n';
}

// Most lines to convert are a date alone, written YYYY-MM-DD, of the
// precise model's years: read at the fixed places and written as ToLunar
// writes them, without the general path's looks at the line. Any other line
// (another form, no date, another model) is left to that path.
// (Inline: the quick lines' loop calls it for every line. What a first
// look at a year or a day needs is apart.)
[[gnu::always_inline]] inline const DateConverter::QuickDay* DateConverter::QuickDayOf(std::string_view Text) {
    int32_t year = 0;
    int month = 0, day = 0;
    if (!ReadFixedDate(Text, year, month, day)) return nullptr;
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
    if (way_ != Direction::ToLunar || Line.Length != 10) return false;
    const QuickDay* known = QuickDayOf(Line.Text);
    if (known == nullptr) return false;
    model_ = official_;
    AppendCommonLine(Line.Text, *official_, LunisolarOf(*known), Out);
    return true;
}

size_t DateConverter::QuickLines(std::string_view Bytes, std::string& Out) {
    if (quickFirst_ > quickLast_ || Out.size() >= OutputBlock) return 0;
    return way_ == Direction::ToLunar ? QuickLunarLines(Bytes, Out) : QuickSolarLines(Bytes, Out);
}

size_t DateConverter::QuickLunarLines(std::string_view Bytes, std::string& Out) {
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

// Most lines to convert --to-solar are a lunisolar date alone, written
// YYYY-MM-DD or YYYY-MM-DD leap, of the precise model's years: read at the
// fixed places and answered from the months remembered, as ToSolar answers
// them. A date that does not exist, and one whose month the year has twice,
// is left to the general path, with any other line.
bool DateConverter::QuickSolarDateOf(std::string_view Text, dates::CivilDate& Date) {
    bool leap = allLeap_;
    if (Text.size() == 15) {
        if (Text.substr(10) != " leap") return false;
        leap = true;
        Text = Text.substr(0, 10);
    }
    int32_t year = 0;
    int month = 0, day = 0;
    if (!ReadFixedDate(Text, year, month, day)) return false;
    if (year < quickFirst_ || year > quickLast_ || month < 1 || month > 12 || day < 1 || day > 30) return false;
    QuickLunarYear* slot =
        quickLunarYears_.empty() ? nullptr : quickLunarYears_[static_cast<uint32_t>(year) % QuickSlots].get();
    if (slot == nullptr || slot->Year != year) [[unlikely]]
        slot = &QuickLunarYearOf(year);
    QuickMonth& known = slot->Months[leap ? 1 : 0][month - 1];
    if (known.Length == 0) [[unlikely]]
        RememberMonth(known, year, month, leap);
    if (day > known.Length) return false;

    // The day's Gregorian date: on from the lunar month's first day (into
    // the next month, or past a February into the one after).
    int32_t y = known.First.Year;
    int m = known.First.Month;
    int d = known.First.Day + day - 1;
    for (;;) {
        const bool leapYear = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
        const int monthLength = DaysBeforeMonth[m + 1] - DaysBeforeMonth[m] + (leapYear && m == 2 ? 1 : 0);
        if (d <= monthLength) break;
        d -= monthLength;
        if (++m > 12) {
            m = 1;
            ++y;
        }
    }
    if (y > official_->LastYear()) return false;
    Date = {y, static_cast<int16_t>(m), static_cast<int16_t>(d)};
    return true;
}

DateConverter::QuickLunarYear& DateConverter::QuickLunarYearOf(int32_t Year) {
    if (quickLunarYears_.empty()) quickLunarYears_.resize(QuickSlots);
    std::unique_ptr<QuickLunarYear>& slot = quickLunarYears_[static_cast<uint32_t>(Year) % QuickSlots];
    if (!slot) slot = std::make_unique<QuickLunarYear>();
    *slot = QuickLunarYear{};
    slot->Year = Year;
    return *slot;
}

void DateConverter::RememberMonth(QuickMonth& Known, int32_t Year, int Month, bool Leap) {
    const std::vector<LunarMonthSpan> months = official_->LunarMonths(Year, static_cast<int16_t>(Month), Leap);
    // (No such month, or two of that number: the general path says which.)
    if (months.size() != 1 || months.front().Length < 1 || months.front().Length > 30) {
        Known.Length = -1;
        return;
    }
    Known.First = months.front().FirstDay;
    Known.Length = static_cast<int8_t>(months.front().Length);
}

bool DateConverter::QuickToSolar(const InputLine& Line, std::string& Out) {
    dates::CivilDate date;
    if (way_ != Direction::ToSolar || (Line.Length != 10 && Line.Length != 15) || quickFirst_ > quickLast_ ||
        !QuickSolarDateOf(Line.Text, date))
        return false;
    model_ = official_;
    AppendSolarLine(Line.Text, date, Out);
    return true;
}

// INPUT<TAB>YYYY-MM-DD<TAB>MODEL, as ToSolar writes the line of one date of
// the quick years.
void DateConverter::AppendSolarLine(std::string_view Input, const dates::CivilDate& Date, std::string& Out) {
    const std::string_view name = NameOf(*official_);
    char line[15 + 1 + 10 + 1 + 16 + 1];
    if (Input.size() + name.size() > 15 + 16) throw std::logic_error("convert line too long");
    char* out = line;
    std::memcpy(out, Input.data(), Input.size());
    out += Input.size();
    *out++ = '\t';
    out = WriteTwoDigits(out, Date.Year / 100);
    out = WriteTwoDigits(out, Date.Year % 100);
    *out++ = '-';
    out = WriteTwoDigits(out, Date.Month);
    *out++ = '-';
    out = WriteTwoDigits(out, Date.Day);
    *out++ = '\t';
    std::memcpy(out, name.data(), name.size());
    out += name.size();
    *out++ = '\n';
    Out.append(line, static_cast<size_t>(out - line));
}

size_t DateConverter::QuickSolarLines(std::string_view Bytes, std::string& Out) {
    size_t used = 0;
    dates::CivilDate date;
    while (Out.size() < OutputBlock) {
        // A whole line at the start of the rest, ended by LF or CRLF (a lone
        // CR, or one at the end of the bytes, is left to the general path).
        const std::string_view rest = Bytes.substr(used);
        const size_t end = rest.size() > 10 && rest[10] == ' ' ? 15 : 10;
        if (rest.size() <= end) break;
        const size_t lineBytes = rest[end] == '\n' ? end + 1
                                 : rest[end] == '\r' && rest.size() > end + 1 && rest[end + 1] == '\n' ? end + 2
                                                                                                     : 0;
        if (lineBytes == 0 || !QuickSolarDateOf(rest.substr(0, end), date)) break;
        AppendSolarLine(rest.substr(0, end), date, Out);
        used += lineBytes;
    }
    if (used > 0) model_ = official_;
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

bool DateConverter::Answer(const BatchLine& Line, std::string& Out) {
    if (QuickToLunar(Line.Input(), Out) || QuickToSolar(Line.Input(), Out)) return true;
    model_ = present_;
    try {
        return way_ == Direction::ToLunar ? ToLunar(Line, Out) : ToSolar(Line, Out);
    } catch (const UsageError& error) {
        return Line.Fail(Out, model_->Name(), error.what());
    } catch (const ModelDataError&) {
        throw;  // no ephemeris: the run ends, as for the other commands
    } catch (const ModelRangeError& error) {
        return Line.Fail(Out, model_->Name(), error.what());
    } catch (const std::exception& error) {
        return Line.Fail(Out, model_->Name(), std::string("calendar error: ") + error.what());
    }
}

bool DateConverter::ToLunar(const BatchLine& Line, std::string& Out) {
    const std::string_view Text = Line.Text();
    // The quick reading, and for a date it refuses the full one for its message.
    const std::optional<dates::CivilDate> quick = julian_ ? std::nullopt : ReadCivilDate(Text);
    const dates::CivilDate date = julian_ ? ParseJulianDate(Text) : quick ? *quick : ParseCivilDate(Text);
    UseModelOfYear(date.Year);
    const CalendarModel& model = *model_;
    if (date.Year < model.FirstYear() || date.Year > model.LastYear())
        CheckYearOf(model, date.Year, "date " + std::string(Text));
    const LunisolarDate lunar = model.SolarToLunar({date.Year, date.Month, date.Day});

    // Printable ASCII is UTF-8: the common line needs no further look.
    if (!json_ && Line.Plain()) {
        AppendCommonLine(Line.Input().Text, model, lunar, Out);
        return true;
    }

    Line.Begin(Out, model.Name());
    if (json_) {
        Out += ",\"date\":";
        const dates::CivilDate written = julian_ ? JulianOf(date) : date;
        AppendDateArray(Out, written.Year, written.Month, written.Day);
        Out += ",\"lunar\":";
        AppendLunarFields(Out, lunar.LunarYear, lunar.LunarMonth, lunar.LunarDay, lunar.Leap);
        Out += lunar.BigMonth ? ",\"big\":true}}\n" : ",\"big\":false}}\n";
    } else {
        AppendIsoDate(Out, lunar.LunarYear, lunar.LunarMonth, lunar.LunarDay);
        Out += lunar.Leap ? "\tleap" : "\tnormal";
        End(Out);
    }
    return true;
}

bool DateConverter::ToSolar(const BatchLine& Line, std::string& Out) {
    bool leap = allLeap_;
    const std::string_view dateText = WithoutLeapWord(Line.Text(), leap);
    const LunarQuery query = ParseLunarDate(dateText, leap);
    UseModelOfYear(query.Year);
    const CalendarModel& model = *model_;
    CheckLunarYearOf(model, query.Year, "lunar date " + std::string(dateText));
    LunarSearch search = SearchSolarDates(model, query);
    if (julian_) {
        for (dates::CivilDate& date : search.Dates) date = JulianOf(date);
    }
    // A lunisolar date that does not exist (day 30 of a 29-day month, a leap
    // month the year lacks) or lies beyond the model's years is refused in
    // the words of the solar command.
    if (search.Result != LunarSearch::Outcome::Found) throw UsageError(NotFoundMessage(model, query, search));

    Line.Begin(Out, model.Name());
    if (json_) {
        Out += ",\"lunar\":";
        AppendLunarFields(Out, query.Year, query.Month, query.Day, query.Leap);
        Out += "},\"dates\":[";
        for (size_t i = 0; i < search.Dates.size(); ++i) {
            if (i > 0) Out += ',';
            AppendDateArray(Out, search.Dates[i].Year, search.Dates[i].Month, search.Dates[i].Day);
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
    BatchServer server(
        {LongestConvertLine, "a date", Options.Json, converter.PresentModel().Name()},
        [&](const BatchLine& Line, std::string& Block) { return converter.Answer(Line, Block); },
        [&](std::string_view Bytes, std::string& Block) { return converter.QuickLines(Bytes, Block); });
    return Options.Dates.empty() ? server.Serve(Input, Out) : server.Serve(Options.Dates, Out);
}

std::unique_ptr<Command> MakeConvertCommand() {
    return MakeCommand<ConvertOptions>(&AddConvertCommand, [](const ConvertOptions& Options, const Context& With) {
        return RunConvert(Options, With.Models, With.In, With.Out);
    });
}

}  // namespace velmaro::cli
