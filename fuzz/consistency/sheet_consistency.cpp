#include "sheet_consistency.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "day_marks.h"
#include "eclipse_words.h"
#include "node_values.h"
#include "official_holidays.h"
#include "reference_calendar.h"

namespace velmaro::fuzz {

namespace {
constexpr size_t MostRemarkable = 20;
}  // namespace

void SheetTally::Add(const SheetTally& Other) {
    Months += Other.Months;
    Days += Other.Days;
    NewMoons += Other.NewMoons;
    LeapMonthStarts += Other.LeapMonthStarts;
    FullMoons += Other.FullMoons;
    SolarEclipses += Other.SolarEclipses;
    PossibleSolarEclipses += Other.PossibleSolarEclipses;
    LunarEclipses += Other.LunarEclipses;
    PossibleLunarEclipses += Other.PossibleLunarEclipses;
    Terms += Other.Terms;
    MonthsWithoutTwoTerms += Other.MonthsWithoutTwoTerms;
    UnusualMonthNumbers += Other.UnusualMonthNumbers;
    FullMoonLunarDayLow = std::min(FullMoonLunarDayLow, Other.FullMoonLunarDayLow);
    FullMoonLunarDayHigh = std::max(FullMoonLunarDayHigh, Other.FullMoonLunarDayHigh);
    for (const std::string& Month : Other.Remarkable) {
        if (Remarkable.size() < MostRemarkable) Remarkable.push_back(Month);
    }
}

namespace {

std::string Padded(int Value) { return (Value < 10 ? " " : "") + std::to_string(Value); }

// Line 2 read back: "윤" for a leap month, "month.day" or the padded day,
// then the marks of a new moon's eclipse and of the full moon.
struct LunarLine {
    bool Leap = false;
    bool MonthShown = false;
    int Month = 0;
    int Day = 0;
    std::string SolarMark;  // "", " 일식" or " 일식가능"
    bool FullMoon = false;
    std::string LunarMark;  // "", " 월식" or " 월식가능"

    std::string Text() const {
        std::string Line = Leap ? "윤" : "";
        Line += MonthShown ? std::to_string(Month) + "." + std::to_string(Day) : Padded(Day);
        Line += SolarMark;
        if (FullMoon) Line += " 망";
        Line += LunarMark;
        return Line;
    }
};

bool TakeSuffix(std::string_view& Text, std::string_view Suffix) {
    if (Text.size() < Suffix.size() || Text.substr(Text.size() - Suffix.size()) != Suffix) return false;
    Text.remove_suffix(Suffix.size());
    return true;
}

std::optional<int> TakeNumber(std::string_view& Text) {
    size_t Length = 0;
    while (Length < Text.size() && Length < 3 && Text[Length] >= '0' && Text[Length] <= '9') ++Length;
    if (Length == 0) return std::nullopt;
    const int Value = std::atoi(std::string(Text.substr(0, Length)).c_str());
    Text.remove_prefix(Length);
    return Value;
}

// Reads line 2; nothing unless the text is exactly as the sheet writes it.
std::optional<LunarLine> ReadLunarLine(std::string_view Text) {
    const std::string Original(Text);
    LunarLine Line;
    for (const char* Mark : {" 월식가능", " 월식"}) {
        if (TakeSuffix(Text, Mark)) {
            Line.LunarMark = Mark;
            break;
        }
    }
    Line.FullMoon = TakeSuffix(Text, " 망");
    for (const char* Mark : {" 일식가능", " 일식"}) {
        if (TakeSuffix(Text, Mark)) {
            Line.SolarMark = Mark;
            break;
        }
    }
    Line.Leap = Text.substr(0, 3) == "윤";
    if (Line.Leap) Text.remove_prefix(3);
    if (!Text.empty() && Text.front() == ' ') Text.remove_prefix(1);
    const std::optional<int> First = TakeNumber(Text);
    if (!First) return std::nullopt;
    if (!Text.empty() && Text.front() == '.') {
        Text.remove_prefix(1);
        const std::optional<int> Second = TakeNumber(Text);
        if (!Second) return std::nullopt;
        Line.MonthShown = true;
        Line.Month = *First;
        Line.Day = *Second;
    } else {
        Line.Day = *First;
    }
    if (!Text.empty() || Line.Text() != Original) return std::nullopt;
    return Line;
}

int CycleIndexOf(const std::string& Name) {
    for (int Index = 0; Index < 60; ++Index) {
        if (Name == CycleNames[Index]) return Index;
    }
    return -1;
}

int TermIndexOf(const std::string& Name) {
    for (int Index = 0; Index < 25; ++Index) {
        if (Name == TermNames[Index]) return Index;
    }
    return -1;
}

class SheetChecker {
public:
    SheetChecker(int32_t Year, int16_t Month, SheetCheckOptions Options)
        : year_(Year), month_(Month), options_(Options), model_(Options.Model ? *Options.Model : ClassicModel()),
          classic_(model_.Kind() == ModelKind::Classic) {}

    std::string Check(const std::vector<SheetCell>& Cells) {
        if (Cells.size() != SheetCellCount) return "the sheet has " + std::to_string(Cells.size()) + " cells";
        nextDayName_ = model_.SexagenaryOf({year_, month_, 1, 1, 0}).DayIndex;
        // 1996-02-04, a Sunday, is named alike in both calendars.
        const int FirstColumn = static_cast<int>(FloorMod(DayOf(year_, month_, 1) - DayOf(1996, 2, 4), 7)) + 1;
        const auto LastDay = static_cast<int>(DayOf(year_, month_ + 1, 1) - DayOf(year_, month_, 1));
        for (int Index = 1; Index <= SheetCellCount; ++Index) {
            const int Day = Index >= FirstColumn && Index - FirstColumn < LastDay ? Index - FirstColumn + 1 : 0;
            std::string Problem = CheckCell(Cells[Index - 1], Index, Day);
            if (!Problem.empty()) return "cell " + std::to_string(Index) + ": " + Problem;
        }
        ++tally_.Months;
        if (termsShown_ != 2) {
            ++tally_.MonthsWithoutTwoTerms;
            Remark(std::to_string(termsShown_) + " solar terms");
        }
        return {};
    }

    const SheetTally& Tally() const { return tally_; }

private:
    // The day count of the model's own calendar: the engine's for the
    // classic model, ISO 8601's for the precise one. Month 13 is January of
    // the next year.
    int64_t DayOf(int64_t Year, int64_t Month, int64_t Day) const {
        if (Month == 13) {
            ++Year;
            Month = 1;
        }
        return classic_ ? CalendarDay(Year, Month, Day) : GregorianDay(Year, Month, Day);
    }

    void Remark(const std::string& What) {
        if (tally_.Remarkable.size() < MostRemarkable) {
            tally_.Remarkable.push_back(std::to_string(year_) + "-" + std::to_string(month_) + ": " + What);
        }
    }

    std::string CheckCell(const SheetCell& Cell, int Index, int Day) {
        if (Cell.Index != Index) return "index " + std::to_string(Cell.Index);
        if (Cell.Day != Day) return "day " + std::to_string(Cell.Day) + " where " + std::to_string(Day) + " belongs";
        if (Index == SheetCellCount) {
            const bool Empty = std::all_of(Cell.Lines.begin(), Cell.Lines.end(),
                                           [](const CellLine& Line) { return Line == CellLine{}; });
            if (!Cell.IsInfo || !Cell.Visible || Cell.Key != InfoCellKey || !Empty) return "not the information cell";
            return {};
        }
        if (Cell.IsInfo) return "an information cell before the last";
        if (Cell.Visible != (Day != 0)) return Day != 0 ? "a day is hidden" : "a blank cell is shown";
        if (Cell.Key != DayKey(year_, month_, static_cast<int16_t>(Day))) return "key " + Cell.Key;
        if (Day == 0) {
            for (int Line = 1; Line < 4; ++Line) {
                if (!(Cell.Lines[Line] == CellLine{})) return "a blank cell with text " + Cell.Lines[Line].Text;
            }
            return {};
        }
        const dates::CivilDate Back = ReadDayKey(Cell.Key);
        if (Back != dates::CivilDate{year_, month_, static_cast<int16_t>(Day)}) return "key " + Cell.Key + " reads another day";
        ++tally_.Days;

        const int Column = (Index - 1) % 7 + 1;
        const CellLine& DayLine = Cell.Lines[0];
        // Sundays are red, and in the precise model the public holidays.
        const bool Red = Column == 1 || (model_.Kind() == ModelKind::Precise &&
                                         !HolidayNames({year_, month_, static_cast<int16_t>(Day)}).empty());
        // After the number, the small signs of the day's marks that are shown
        // beside it; in the term line, on a day without a term, the first
        // mark shown there.
        std::string Signs;
        termLineMark_.clear();
        for (const DatedMark& Dated : MarksBetween(model_, {year_, month_, static_cast<int16_t>(Day)},
                                                   {year_, month_, static_cast<int16_t>(Day)}, LayersShownIn(model_))) {
            const MarkKind* Kind = MarkKindOf(Dated.Mark.Kind);
            if (Dated.Mark.DayOff || !Kind) continue;
            if (Kind->Place == MarkPlace::BesideNumber) Signs += Kind->Sign;
            if (Kind->Place == MarkPlace::TermLine && termLineMark_.empty()) termLineMark_ = Dated.Mark.Name;
        }
        if (DayLine.Text != Padded(Day) + Signs || DayLine.Color != (Red ? CellColor::Red : CellColor::Default)) {
            return "day line \"" + DayLine.Text + "\"";
        }
        std::string Problem = CheckLunarLine(Cell.Lines[1], Day);
        if (Problem.empty()) Problem = CheckDayName(Cell.Lines[2]);
        if (Problem.empty()) Problem = CheckTermLine(Cell.Lines[3], Day);
        return Problem;
    }

    std::string CheckLunarLine(const CellLine& Line, int Day) {
        const std::optional<LunarLine> Read = ReadLunarLine(Line.Text);
        if (!Read) return "lunar line \"" + Line.Text + "\" is not of the sheet's form";
        const LunarLine& Lunar = *Read;
        const std::string Quoted = "lunar line \"" + Line.Text + "\"";
        if (Lunar.Day < 1 || Lunar.Day > 30) return Quoted + ": no such lunar day";
        if (Lunar.MonthShown != (Day == 1 || Lunar.Day == 1)) return Quoted + ": the month is shown on the wrong day";
        if (Lunar.MonthShown && (Lunar.Month < 1 || Lunar.Month > 12)) return Quoted + ": no such lunar month";
        if (Lunar.Leap && !Lunar.MonthShown) return Quoted + ": a leap mark without a month";
        // The classic model marks eclipses by the node values of the new and
        // the full moon on their own days; the precise model marks the date
        // of each real eclipse's greatest phase, never a possible one.
        if (classic_ && !Lunar.SolarMark.empty() && Lunar.Day != 1) return Quoted + ": a solar eclipse away from the new moon";
        if (classic_ && !Lunar.LunarMark.empty() && !Lunar.FullMoon) return Quoted + ": a lunar eclipse away from the full moon";
        if (!classic_ && (Lunar.SolarMark == " 일식가능" || Lunar.LunarMark == " 월식가능")) return Quoted + ": a possible eclipse";
        const CellColor Expected = Lunar.MonthShown || Lunar.FullMoon ? CellColor::Blue : CellColor::Default;
        if (Line.Color != Expected) return Quoted + ": wrong colour";

        if (Day > 1) {
            if (Lunar.Day == 1) {
                if (lunarDay_ != 29 && lunarDay_ != 30) {
                    return Quoted + ": a lunar month of " + std::to_string(lunarDay_) + " days ends";
                }
                const bool Next = Lunar.Month == lunarMonth_ % 12 + 1 && !Lunar.Leap;
                const bool Repeat = Lunar.Month == lunarMonth_ && Lunar.Leap && !lunarLeap_;
                if (!Next && !Repeat) {
                    ++tally_.UnusualMonthNumbers;
                    Remark("lunar month " + Line.Text + " after month " + std::string(lunarLeap_ ? "leap " : "") +
                           std::to_string(lunarMonth_));
                }
            } else if (Lunar.Day != lunarDay_ + 1) {
                return Quoted + ": lunar day " + std::to_string(Lunar.Day) + " after " + std::to_string(lunarDay_);
            }
        }
        lunarDay_ = Lunar.Day;
        if (Lunar.MonthShown) {
            lunarMonth_ = Lunar.Month;
            lunarLeap_ = Lunar.Leap;
        }

        if (Lunar.Day == 1) ++tally_.NewMoons;
        if (Lunar.Day == 1 && Lunar.Leap) ++tally_.LeapMonthStarts;
        if (Lunar.SolarMark == " 일식") ++tally_.SolarEclipses;
        if (Lunar.SolarMark == " 일식가능") ++tally_.PossibleSolarEclipses;
        if (Lunar.LunarMark == " 월식") ++tally_.LunarEclipses;
        if (Lunar.LunarMark == " 월식가능") ++tally_.PossibleLunarEclipses;
        if (Lunar.FullMoon) {
            ++tally_.FullMoons;
            tally_.FullMoonLunarDayLow = std::min(tally_.FullMoonLunarDayLow, Lunar.Day);
            tally_.FullMoonLunarDayHigh = std::max(tally_.FullMoonLunarDayHigh, Lunar.Day);
        }
        return options_.EveryDayFromEngine ? CompareWithEngine(Lunar, Day) : std::string();
    }

    // The day asked about on its own: its lunisolar date and its lunation.
    std::string CompareWithEngine(const LunarLine& Lunar, int Day) const {
        const auto CellDay = static_cast<int16_t>(Day);
        const LunisolarDate Expected = model_.SolarToLunar({year_, month_, CellDay});
        const LunationMoments Moon = model_.LunationOfDate({year_, month_, CellDay});
        const std::string Engine = " where the engine gives " + std::string(Expected.Leap ? "leap " : "") +
                                   std::to_string(Expected.LunarMonth) + "." + std::to_string(Expected.LunarDay);
        if (Lunar.Day != Expected.LunarDay) return "lunar day " + std::to_string(Lunar.Day) + Engine;
        if (Lunar.MonthShown && (Lunar.Month != Expected.LunarMonth || Lunar.Leap != Expected.Leap)) {
            return "lunar month " + std::string(Lunar.Leap ? "leap " : "") + std::to_string(Lunar.Month) + Engine;
        }
        const bool FullMoonToday = Moon.FullMoon.Year == year_ && Moon.FullMoon.Month == month_ && Moon.FullMoon.Day == Day;
        if (Lunar.FullMoon != FullMoonToday) return "the full-moon mark" + Engine;
        // The eclipses the model shows on that one day.
        const dates::CivilDate Today{year_, month_, CellDay};
        std::string SolarMark;
        std::string LunarMark;
        for (const EclipseReport& Eclipse : model_.EclipsesBetween(Today, Today)) {
            std::string& Mark = Eclipse.Of == EclipseReport::Body::Sun ? SolarMark : LunarMark;
            if (Mark.empty()) Mark = EclipseMark(Eclipse);
        }
        if (Lunar.LunarMark != LunarMark) return "the lunar eclipse mark";
        if (Lunar.SolarMark != SolarMark) return "the solar eclipse mark";
        return {};
    }

    std::string CheckDayName(const CellLine& Line) {
        const int Index = CycleIndexOf(Line.Text);
        if (Index < 0 || Line.Color != CellColor::Default) return "day name \"" + Line.Text + "\"";
        if (Index != nextDayName_) {
            return "day name \"" + Line.Text + "\" where " + CycleNames[nextDayName_] + " follows";
        }
        nextDayName_ = (nextDayName_ + 1) % 60;
        return {};
    }

    // Line 4 names exactly the term that falls on the day, if one does, at
    // every distance from the present: the solar terms drift against the
    // calendar by a day in about 9000 years, so far out a Gregorian month
    // holds terms of other solar months than near the present.
    std::string CheckTermLine(const CellLine& Line, int Day) {
        // A term that falls on the day is one of the three that frame the
        // solar month in force at the day's last minute.
        const SolarMonthTerms Solar = model_.SolarTermsOfMonth({year_, month_, static_cast<int16_t>(Day), 23, 59});
        int OnTheDay = -1;
        for (const SolarTermTime* Group : {&Solar.Opening, &Solar.Middle, &Solar.NextOpening}) {
            if (Group->At.Year == year_ && Group->At.Month == month_ && Group->At.Day == Day) OnTheDay = Group->Term;
        }
        if (OnTheDay < 0 && !termLineMark_.empty()) {
            if (Line != CellLine{termLineMark_, CellColor::Default}) return "term line \"" + Line.Text + "\"";
            return {};
        }
        if (Line == CellLine{}) {
            if (OnTheDay < 0) return {};
            return std::string("term ") + TermNames[OnTheDay] + " falls on this day and is not shown";
        }
        const int Term = TermIndexOf(Line.Text);
        if (Term < 0 || Line.Color != CellColor::Fuchsia) return "term line \"" + Line.Text + "\"";
        ++termsShown_;
        ++tally_.Terms;
        // Entries 0 and 24 of the names are the same Ipchun.
        if (OnTheDay < 0 || Line.Text != TermNames[OnTheDay]) return "term " + Line.Text + " is not on this day";
        return {};
    }

    int32_t year_;
    int16_t month_;
    std::string termLineMark_;  // the mark the day's term line shows when it has no term
    SheetCheckOptions options_;
    const CalendarModel& model_;
    bool classic_;
    int nextDayName_ = 0;
    int lunarDay_ = 0;
    int lunarMonth_ = 0;
    bool lunarLeap_ = false;
    int termsShown_ = 0;
    SheetTally tally_;
};

}  // namespace

namespace {

// The first drawing asks the engine about every day on its own; its day
// cells must be the sheet's. (Its blank cells carry no lines at all.)
std::string CompareWithFirstDrawing(const CalendarModel& Model, int32_t Year, int16_t Month,
                                    const std::vector<SheetCell>& Cells) {
    const std::vector<SheetCell> First = ComputeFirstDrawing(Model, Year, Month);
    for (size_t Index = 0; Index < Cells.size() && Index < First.size(); ++Index) {
        if (!Cells[Index].Visible || Cells[Index] == First[Index]) continue;
        std::string Lines;
        for (size_t Line = 0; Line < 4; ++Line) {
            if (Cells[Index].Lines[Line] == First[Index].Lines[Line]) continue;
            Lines += " line " + std::to_string(Line + 1) + " \"" + Cells[Index].Lines[Line].Text + "\" where the first "
                     "drawing shows \"" + First[Index].Lines[Line].Text + "\"";
        }
        return "cell " + std::to_string(Index + 1) + " differs from the first drawing:" + Lines;
    }
    return {};
}

}  // namespace

std::string CheckMonthSheet(int32_t Year, int16_t Month, const std::vector<SheetCell>& Cells, SheetTally* Tally,
                            SheetCheckOptions Options) {
    SheetChecker Checker(Year, Month, Options);
    std::string Problem = Checker.Check(Cells);
    if (Problem.empty() && Options.AgainstFirstDrawing) {
        Problem = CompareWithFirstDrawing(Options.Model ? *Options.Model : ClassicModel(), Year, Month, Cells);
    }
    if (Problem.empty() && Tally != nullptr) Tally->Add(Checker.Tally());
    if (!Problem.empty()) Problem = std::to_string(Year) + "-" + std::to_string(Month) + " " + Problem;
    return Problem;
}

}  // namespace velmaro::fuzz
