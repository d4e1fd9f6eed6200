#include "cell_words.h"

#include <vector>

#include "calendar_unit.h"  // the names of weekdays, days and terms
#include "eclipse_words.h"

namespace velmaro {
namespace {

// "음력 1월 1일", "음력 윤4월 12일": the lunar month and day the cell shows.
std::string LunarText(const LunisolarDate& Lunar) {
    return "음력 " + std::string(Lunar.Leap ? "윤" : "") + std::to_string(Lunar.LunarMonth) + "월 " +
           std::to_string(Lunar.LunarDay) + "일";
}

// The cell's eclipse mark without its leading blank: "일식", "월식가능".
std::string EclipseText(const EclipseDay& Eclipse) { return EclipseDayMark(Eclipse).substr(1); }

}  // namespace

CellWords WordsOfCell(const SheetCell& Cell) {
    if (Cell.IsInfo) return {InfoCaption, "누르면 프로그램 안내가 나옵니다"};
    if (!Cell.Facts) return {};
    const MonthDay& Day = *Cell.Facts;
    CellWords Words;
    Words.Name = std::to_string(Day.Date.Year) + "년 " + std::to_string(Day.Date.Month) + "월 " +
                 std::to_string(Day.Date.Day) + "일 " + WeekdayNames[Day.Weekday];

    std::vector<std::string> Parts{LunarText(Day.Lunar), std::string(CycleNames[Day.DayIndex]) + "일"};
    // The marks as the details name them: a public holiday as "공휴일 NAME".
    for (const DayMark& Mark : Day.Marks)
        Parts.push_back(Mark.Kind == HolidayMarkKindId ? "공휴일 " + Mark.Name : Mark.Name);
    if (Day.Term) Parts.emplace_back(TermNames[*Day.Term]);
    if (Day.Lunar.LunarDay == 1) Parts.emplace_back("합삭");
    if (Day.SolarEclipse) Parts.push_back(EclipseText(*Day.SolarEclipse));
    if (Day.FullMoon) Parts.emplace_back("망");
    if (Day.LunarEclipse) Parts.push_back(EclipseText(*Day.LunarEclipse));
    for (const std::string& Part : Parts) {
        if (!Words.Description.empty()) Words.Description += ", ";
        Words.Description += Part;
    }
    return Words;
}

}  // namespace velmaro
