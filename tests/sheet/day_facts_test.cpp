// A day's facts and a month's days: the marks of the layers asked for, and
// the two ways of finding a month's days agreeing with each day's own facts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "day_facts.h"
#include "month_sheet.h"
#include "official_holidays.h"

namespace velmaro {
namespace {

std::vector<std::string> MarkNames(const std::vector<DayMark>& Marks) {
    std::vector<std::string> Names;
    for (const DayMark& Mark : Marks) Names.push_back(Mark.Name);
    return Names;
}

// The holidays are the official calendar's in either model, and only where
// their layer is asked for.
TEST(DayFactsMarks, TheHolidaysOfTheLayersAskedFor) {
    const MarkLayers Holidays{HolidayLayer};
    const struct {
        const CalendarModel& Model;
        dates::CivilDate Day;
        MarkLayers Layers;
        std::vector<std::string> Names;
    } Cases[] = {
        {PreciseModel(), {2024, 2, 10}, Holidays, {"설날"}},
        {ClassicModel(), {2024, 2, 10}, Holidays, {"설날"}},
        {ClassicModel(), {2024, 2, 10}, {}, {}},
        {PreciseModel(), {2024, 2, 12}, Holidays, {"대체공휴일(설날)"}},
        {PreciseModel(), {2024, 2, 13}, Holidays, {}},
        {PreciseModel(), {1948, 1, 1}, Holidays, {}},  // before the holiday years
        {ClassicModel(), {-5000, 1, 1}, Holidays, {}},
    };
    for (const auto& Case : Cases) {
        const DayFacts Facts = FactsOfDay(Case.Model, Case.Day, Case.Layers);
        EXPECT_EQ(MarkNames(Facts.Marks), Case.Names) << Case.Model.Name() << " " << Case.Day.Year << "-"
                                                      << Case.Day.Month << "-" << Case.Day.Day;
        for (const DayMark& Mark : Facts.Marks) {
            EXPECT_EQ(Mark.Kind, HolidayMarkKindId);
            EXPECT_EQ(Mark.Layer, HolidayLayer);
            EXPECT_TRUE(Mark.DayOff);
            EXPECT_FALSE(Mark.At);
        }
    }
    EXPECT_TRUE(LayersShownIn(ClassicModel()).empty());
    EXPECT_EQ(LayersShownIn(PreciseModel()), AllLayers());
}

// A year's marks of the holiday layer are the year's holidays, day by day,
// every name of a day its own mark.
TEST(DayFactsMarks, AYearsHolidayMarksAreItsHolidays) {
    for (const int32_t Year : {2000, 2024, 2100}) {
        std::vector<MarkedDay> Marked =
            MarkedDays(MarksBetween(PreciseModel(), {Year, 1, 1}, {Year, 12, 31}, {HolidayLayer}));
        const std::vector<PublicHoliday> Holidays = HolidaysOfYear(Year);
        ASSERT_EQ(Marked.size(), Holidays.size()) << Year;
        for (size_t I = 0; I < Holidays.size(); ++I) {
            EXPECT_EQ(Marked[I].Day, Holidays[I].Day);
            EXPECT_EQ(MarkNames(Marked[I].Marks), Holidays[I].Names);
        }
    }
    EXPECT_TRUE(MarksBetween(PreciseModel(), {1940, 1, 1}, {1948, 12, 31}, {HolidayLayer}).empty());
}

// Each day of a month's facts as the sheet counts them on is the day's own:
// its lunar date, its day name (which changes at 23:30, after 23:25), its
// weekday and its marks.
TEST(MonthFactsDays, AgreeWithEachDaysOwnFacts) {
    const struct {
        const CalendarModel& Model;
        int32_t Year;
        int16_t Month;
    } Cases[] = {{PreciseModel(), 2024, 2}, {PreciseModel(), 2033, 12}, {PreciseModel(), 1850, 3},
                 {ClassicModel(), 2024, 2}, {ClassicModel(), -44, 3}};
    for (const auto& Case : Cases) {
        const MarkLayers Layers = AllLayers();
        const MonthFacts Month = ComputeMonthFacts(Case.Model, Case.Year, Case.Month, Layers);
        SCOPED_TRACE(std::string(Case.Model.Name()) + " " + std::to_string(Case.Year) + "-" +
                     std::to_string(Case.Month));
        ASSERT_FALSE(Month.Days.empty());
        EXPECT_EQ(Month.FirstWeekday, Month.Days.front().Weekday);
        for (const MonthDay& Day : Month.Days) {
            const DayFacts Facts = FactsOfDay(Case.Model, Day.Date, Layers);
            EXPECT_EQ(Day.Lunar.LunarMonth, Facts.Lunar.LunarMonth) << Day.Date.Day;
            EXPECT_EQ(Day.Lunar.LunarDay, Facts.Lunar.LunarDay) << Day.Date.Day;
            EXPECT_EQ(Day.Lunar.Leap, Facts.Lunar.Leap) << Day.Date.Day;
            EXPECT_EQ(Day.DayIndex, Facts.Names.DayIndex) << Day.Date.Day;
            EXPECT_EQ(Day.Weekday, Facts.Weekday) << Day.Date.Day;
            EXPECT_EQ(Day.FullMoon, dates::DateOf(Facts.Lunation.FullMoon) == Day.Date) << Day.Date.Day;
            EXPECT_EQ(Day.Marks, Facts.Marks) << Day.Date.Day;
        }
    }
}

// The cells rendered from a month's facts are those of the sheet drawn on
// request, and a day off is red with its mark after the number only where
// its layer is shown.
TEST(MonthFactsCells, AreTheSheetsCells) {
    const MonthFacts Month = ComputeMonthFacts(ClassicModel(), 2024, 2, {HolidayLayer});
    EXPECT_EQ(SheetCellsOf(Month, {}), ComputeMonthSheet(ClassicModel(), 2024, 2));
    const std::vector<SheetCell> Marked = SheetCellsOf(Month, {HolidayLayer}, "*");
    const std::vector<SheetCell> Precise = ComputeMonthSheet(PreciseModel(), 2024, 2);
    for (const SheetCell& Cell : Marked) {
        if (!Cell.Visible || Cell.IsInfo) continue;
        const bool Holiday = Cell.Day >= 9 && Cell.Day <= 12;
        EXPECT_EQ(Cell.Lines[0].Text.back() == '*', Holiday) << Cell.Day;
        // The precise sheet marks the same days red, without the mark.
        EXPECT_EQ(Cell.Lines[0].Color, Precise[static_cast<size_t>(Cell.Index - 1)].Lines[0].Color) << Cell.Day;
    }
}

}  // namespace
}  // namespace velmaro
