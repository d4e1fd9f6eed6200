#include "test_calendars.h"

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace velmaro::holidays_test {

std::string SourcePath(const std::string& Relative) { return std::string(VELMARO_SOURCE_DIR) + "/" + Relative; }

Date ParseDate(const std::string& Text) {
    static const std::regex Form(R"(^(\d{4})-(\d{2})-(\d{2})$)");
    std::smatch Match;
    if (!std::regex_match(Text, Match, Form)) throw std::invalid_argument("not a date: \"" + Text + "\"");
    return {std::stoi(Match[1]), static_cast<int16_t>(std::stoi(Match[2])), static_cast<int16_t>(std::stoi(Match[3]))};
}

std::string Show(const Date& Day) {
    char Text[32];
    std::snprintf(Text, sizeof Text, "%04d-%02d-%02d", static_cast<int>(Day.Year), static_cast<int>(Day.Month),
                  static_cast<int>(Day.Day));
    return Text;
}

Date DaysAfter(const Date& Day, int32_t Count) {
    const DateTime Moved = MinutesBefore(DateTime{Day.Year, Day.Month, Day.Day, 0, 0}, -int64_t{Count} * 24 * 60);
    return {Moved.Year, Moved.Month, Moved.Day};
}

const TableCalendar& TableCalendar::Reference() {
    static const TableCalendar Calendar(SourcePath("tests/data/precise/month_starts_1900_2050.tsv"));
    return Calendar;
}

TableCalendar::TableCalendar(const std::string& Path) {
    std::ifstream In(Path);
    if (!In) throw std::runtime_error("cannot read " + Path);
    std::string Line;
    bool SawHeader = false;
    while (std::getline(In, Line)) {
        if (Line.empty() || Line[0] == '#') continue;
        if (!SawHeader) {
            if (Line != "first_day\tlunar_year\tlunar_month\tleap\tlength") {
                throw std::runtime_error(Path + ": unexpected columns");
            }
            SawHeader = true;
            continue;
        }
        std::istringstream Fields(Line);
        std::string FirstDay;
        int32_t Year = 0;
        int Month = 0;
        int Leap = 0;
        int Length = 0;
        if (!(Fields >> FirstDay >> Year >> Month >> Leap >> Length)) {
            throw std::runtime_error(Path + ": bad line " + Line);
        }
        if (Leap == 0) ordinary_months_[{Year, static_cast<int16_t>(Month)}] = ParseDate(FirstDay);
    }
    if (ordinary_months_.empty()) throw std::runtime_error(Path + ": no months");
}

Date TableCalendar::FirstDayOfLunarMonth(int32_t LunarYear, int16_t Month) const {
    const auto Found = ordinary_months_.find({LunarYear, Month});
    if (Found == ordinary_months_.end()) {
        throw std::out_of_range("no lunar month " + std::to_string(LunarYear) + "-" + std::to_string(Month) +
                                " in the reference table");
    }
    return Found->second;
}

void StandInCalendar::Set(int32_t LunarYear, int16_t Month, const Date& FirstDay) {
    moved_[{LunarYear, Month}] = FirstDay;
}

Date StandInCalendar::FirstDayOfLunarMonth(int32_t LunarYear, int16_t Month) const {
    const auto Found = moved_.find({LunarYear, Month});
    if (Found != moved_.end()) return Found->second;
    if (LunarYear <= 2050) return TableCalendar::Reference().FirstDayOfLunarMonth(LunarYear, Month);
    return {LunarYear, static_cast<int16_t>(Month + 1), 10};
}

Date CountingCalendar::FirstDayOfLunarMonth(int32_t LunarYear, int16_t Month) const {
    ++calls_;
    return inner_.FirstDayOfLunarMonth(LunarYear, Month);
}

}  // namespace velmaro::holidays_test
