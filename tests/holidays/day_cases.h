// Tables of days and the holiday names expected on them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "holidays.h"
#include "test_calendars.h"

namespace velmaro::holidays_test {

struct DayCase {
    Date Day;
    std::vector<std::string> Names;  // empty: no holiday
    const char* Why;
};

inline void ExpectDays(const KoreanHolidays& Holidays, const std::vector<DayCase>& Cases) {
    for (const DayCase& Case : Cases) {
        EXPECT_EQ(Holidays.On(Case.Day), Case.Names) << Show(Case.Day) << ": " << Case.Why;
    }
}

}  // namespace velmaro::holidays_test
