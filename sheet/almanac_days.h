// What the almanac's kinds of day marks reckon with: a day's place in the
// sexagenary cycle, the solar terms of a civil year on the official calendar,
// and each kind's marks of a year, remembered by the thread that computed
// them (the marks of a year depend on the year alone).
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "calendar_model.h"
#include "civil_date.h"
#include "day_marks.h"

namespace velmaro::almanac {

// The almanac's days are the official calendar's, named as the precise model
// names its days: in ISO 8601's proleptic Gregorian calendar.
inline constexpr dates::Calendar OfficialDays = dates::Calendar::Gregorian;

// The day's place in the sexagenary cycle, 0 甲子 .. 59 癸亥 (2000-01-01 was
// 戊午, 54): its stem is the place mod 10 (0 甲 .. 9 癸), its branch the place
// mod 12 (0 子 .. 11 亥). The cycle runs unbroken through the calendars.
inline int CycleOfDay(const dates::CivilDate& Day) {
    const int64_t Place = (dates::DaysFrom({2000, 1, 1}, Day, OfficialDays) + 54) % 60;
    return static_cast<int>(Place < 0 ? Place + 60 : Place);
}

inline constexpr int Mu = 4;     // 戊, the fifth stem
inline constexpr int Gyeong = 6;  // 庚, the seventh stem
inline constexpr int Mi = 7;     // 未, the eighth branch

// The Count-th day (1 the first) on or after From whose stem (Modulus 10) or
// branch (Modulus 12) is Value: From itself is the first possible.
inline dates::CivilDate NthCycleDay(const dates::CivilDate& From, int Modulus, int Value, int Count) {
    const int Wait = ((Value - CycleOfDay(From) % Modulus) % Modulus + Modulus) % Modulus;
    return dates::AddDays(From, Wait + static_cast<int64_t>(Modulus) * (Count - 1), OfficialDays);
}

// The solar terms (0 입춘 .. 23 대한) whose civil dates lie in the civil year,
// on the official calendar (the precise model), in time order.
std::vector<SolarTermInstant> TermsOfYear(int32_t Year);
// The civil date of the year's term numbered Term.
dates::CivilDate TermDay(int32_t Year, int Term);

// Term numbers.
inline constexpr int Ipchun = 0, Chunbun = 3, Haji = 9, Ipchu = 12, Chubun = 15, Dongji = 21;

// Whether a civil year lies within the official calendar's years.
bool InOfficialYears(int32_t Year);
// Whether any day of First..Last does.
bool CoversOfficialYears(const dates::CivilDate& First, const dates::CivilDate& Last);

// Appends the marks among First..Last of the years YearMarks gives (each
// year's marks sorted by date, for the years within the official calendar),
// remembering each year's in Memory.
using YearMarksFunction = std::vector<DatedMark> (*)(int32_t Year);
using YearMemory = std::unordered_map<int32_t, std::vector<DatedMark>>;
void MarksOfYearsBetween(YearMarksFunction YearMarks, YearMemory& Memory, const dates::CivilDate& First,
                         const dates::CivilDate& Last, std::vector<DatedMark>& Marks);

// A kind's Between (day_marks.h) from the function of its year's marks, each
// year's remembered by the thread.
template <YearMarksFunction YearMarks>
void YearlyMarksBetween(const CalendarModel& /*Model*/, const dates::CivilDate& First, const dates::CivilDate& Last,
                        std::vector<DatedMark>& Marks) {
    thread_local YearMemory Memory;
    MarksOfYearsBetween(YearMarks, Memory, First, Last, Marks);
}

// Marks in date order, a day's in the order they were made.
void SortByDay(std::vector<DatedMark>& Marks);

}  // namespace velmaro::almanac
