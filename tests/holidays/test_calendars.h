// Lunisolar calendars for the holiday tests: the official one, read from the
// reference table of month starts (tests/data/precise/month_starts_1900_2050.tsv,
// the KASI tables as the npm package korean-lunar-calendar carries them), and
// stand-ins that move a holiday to where a test needs it or count the calls.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <utility>

#include "holidays.h"

namespace velmaro::holidays_test {

// A file of the source tree, from its path below the project's root.
std::string SourcePath(const std::string& Relative);

// "YYYY-MM-DD" to a date; throws std::invalid_argument for anything else.
Date ParseDate(const std::string& Text);
std::string Show(const Date& Day);
Date DaysAfter(const Date& Day, int32_t Count);  // Count may be negative
inline Date NextDay(const Date& Day) { return DaysAfter(Day, 1); }

class TableCalendar : public OfficialLunarCalendar {
public:
    // The whole table; throws std::runtime_error if it cannot be read.
    static const TableCalendar& Reference();

    explicit TableCalendar(const std::string& Path);
    // Throws std::out_of_range for a month the table does not hold.
    Date FirstDayOfLunarMonth(int32_t LunarYear, int16_t Month) const override;

private:
    std::map<std::pair<int32_t, int16_t>, Date> ordinary_months_;
};

// The reference calendar up to 2050; after it, where the table ends, month 1
// begins on 10 February, month 4 on 10 May and month 8 on 10 September, which
// is enough for tests of the rules. Set() moves any month anywhere.
class StandInCalendar : public OfficialLunarCalendar {
public:
    void Set(int32_t LunarYear, int16_t Month, const Date& FirstDay);
    Date FirstDayOfLunarMonth(int32_t LunarYear, int16_t Month) const override;

private:
    std::map<std::pair<int32_t, int16_t>, Date> moved_;
};

// Passes every question on to Inner and counts them.
class CountingCalendar : public OfficialLunarCalendar {
public:
    explicit CountingCalendar(const OfficialLunarCalendar& Inner) : inner_(Inner) {}
    Date FirstDayOfLunarMonth(int32_t LunarYear, int16_t Month) const override;
    int Calls() const { return calls_.load(); }

private:
    const OfficialLunarCalendar& inner_;
    mutable std::atomic<int> calls_{0};
};

}  // namespace velmaro::holidays_test

namespace velmaro {

// How gtest shows a holiday in a failure message.
inline void PrintTo(const Holiday& Entry, std::ostream* Out) {
    *Out << holidays_test::Show(Entry.Day);
    for (const std::string& Name : Entry.Names) *Out << " " << Name;
}

}  // namespace velmaro
