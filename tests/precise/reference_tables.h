// The independent reference tables of tests/data/precise and the plain
// time arithmetic the tests read them with.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "precise_calendar.h"

namespace velmaro::precise::testing {

// The rows of a tab-separated table after its '#' comments, by column name.
using Row = std::map<std::string, std::string>;
std::vector<Row> ReadTable(const std::string& fileName);

// "YYYY-MM-DD" and "YYYY-MM-DDTHH:MM:SS[Z]" (years 1583 and later).
CivilDate ParseDate(const std::string& text);
CivilSecond ParseSecond(const std::string& text);

// Julian day of a proleptic Gregorian date-time (Fliegel and Van Flandern's
// formula, valid for these tables' years; independent of the engine).
double JulianDay(const CivilSecond& t);
double JulianDay(const CivilDate& d);
// The proleptic Gregorian date of a Julian day's civil day at an offset.
CivilDate DateOfJulianDay(double jd, int offsetMinutes);

// The month starts of a table as lunar months (FirstDay, Year, Month, Leap, Length).
std::vector<LunarMonth> ReadMonthStarts(const std::string& fileName);

std::string Text(const CivilDate& d);
std::string Text(const CivilMinute& m);

}  // namespace velmaro::precise::testing

namespace velmaro::dates {
inline std::ostream& operator<<(std::ostream& os, const CivilDate& d) { return os << precise::testing::Text(d); }
inline std::ostream& operator<<(std::ostream& os, const CivilDateTime& m) { return os << precise::testing::Text(m); }
}  // namespace velmaro::dates
