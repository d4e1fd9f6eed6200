// Whether a month sheet is one a person can trust: the days of the month in
// their weekday columns, one lunar day a day except where a new moon begins a
// lunar month, the sexagenary day names one step a day, names only from the
// engine's tables and keys that lead back to their days. The fuzz targets,
// the exhaustive sweep and the window's random-action test share it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "month_sheet.h"

namespace velmaro::fuzz {

// What a checked sheet showed, summed over any number of sheets.
struct SheetTally {
    int64_t Months = 0;
    int64_t Days = 0;
    int64_t NewMoons = 0;         // lunar day 1 within the month
    int64_t LeapMonthStarts = 0;  // "윤" before a lunar month that begins within the month
    int64_t FullMoons = 0;
    int64_t SolarEclipses = 0;          // " 일식"
    int64_t PossibleSolarEclipses = 0;  // " 일식가능"
    int64_t LunarEclipses = 0;          // " 월식"
    int64_t PossibleLunarEclipses = 0;  // " 월식가능"
    int64_t Terms = 0;
    // Months showing other than two solar terms (the terms drift against the
    // calendar far from the present).
    int64_t MonthsWithoutTwoTerms = 0;
    // A lunar month numbered other than the one after the month before it,
    // or than a leap repeat of it.
    int64_t UnusualMonthNumbers = 0;
    int FullMoonLunarDayLow = 99;
    int FullMoonLunarDayHigh = 0;
    // The first few months with other than two terms or an unusual month
    // number, to look at.
    std::vector<std::string> Remarkable;

    void Add(const SheetTally& Other);
};

struct SheetCheckOptions {
    // Also ask the engine about every day on its own (SolarToLunar and
    // LunationOfDate) and compare with what the sheet counted on: thirty
    // times the cost of the sheet.
    bool EveryDayFromEngine = false;
    // Also draw the month as the window's first drawing does, every day on
    // its own, and compare the day cells: thirty times the cost again.
    bool AgainstFirstDrawing = false;
    // The model the sheet was drawn in; the classic model when null.
    const CalendarModel* Model = nullptr;
};

// Checks the 42 cells of ComputeMonthSheet(Year, Month). Gives an empty text
// for a consistent sheet, else a description of the first inconsistency.
// Tally, when given, receives what the sheet showed.
std::string CheckMonthSheet(int32_t Year, int16_t Month, const std::vector<SheetCell>& Cells,
                            SheetTally* Tally = nullptr, SheetCheckOptions Options = {});

}  // namespace velmaro::fuzz
