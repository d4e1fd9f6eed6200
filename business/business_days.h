// Business days (영업일) in Korea: the days that are neither weekend days nor
// days off under one of three calendars, counted, stepped and listed.
//
//   gov      관공서: Saturdays, Sundays and the public holidays of
//            「관공서의 공휴일에 관한 규정」 (holidays.h) are off.
//   private  a private employer: gov, and 근로자의 날, the paid day off of
//            「근로자의날제정에관한법률」, on 10 March from 1964 (the law is of April 1963) and on 1 May from
//            1994 until it became the public holiday 노동절 in 2026.
//   krx      the Korea Exchange (유가증권시장 업무규정 제5조 휴장일): gov,
//            근로자의 날 as for private, and the year-end closing day, 31
//            December or, when that is a Saturday or a public holiday (a Sunday
//            is one), the last business day before it.
//
// Every year is reckoned with today's five-day week; the week had six working
// days in the government until 2005 and on the exchange until 1998.
//
// Years: the holiday years (FirstHolidayYear to LastHolidayYear); a date
// outside them throws HolidayRangeError, and so does a step that would leave
// them. The days of each year and calendar are worked out on first use, at
// most once, and kept; a count over fifty years is then some fifty additions.
// The const members may be called from several threads at once.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "civil_date.h"
#include "holidays.h"

namespace velmaro {

enum class WorkCalendar : uint8_t { Gov, Private, Krx };

// Every calendar, in the order above, and their names "gov", "private",
// "krx" (the command line's and the tables' words).
const std::vector<WorkCalendar>& WorkCalendars();
const char* WorkCalendarName(WorkCalendar Calendar);
std::optional<WorkCalendar> WorkCalendarNamed(std::string_view Name);

// A run of three or more days off in a row (연휴) under the gov calendar.
struct OffRun {
    dates::CivilDate First;
    dates::CivilDate Last;
    int32_t Days = 0;
    friend bool operator==(const OffRun&, const OffRun&) = default;
};

// A year's holidays in figures (velmaro-cli holidays --summary).
struct HolidaySummary {
    int32_t Year = 0;
    int32_t Holidays = 0;          // days with a public holiday
    int32_t WeekdayHolidays = 0;   // of them on Monday to Friday
    int32_t DaysOff = 0;           // weekend days and weekday holidays: the gov calendar's days off
    std::vector<OffRun> LongRuns;  // every run with a day in the year, whole (it may reach into the next year
                                   // or the one before, as far as the holiday years go)
};

class BusinessDays {
public:
    // Holidays must outlive the object.
    explicit BusinessDays(const KoreanHolidays& Holidays);
    ~BusinessDays();
    BusinessDays(const BusinessDays&) = delete;
    BusinessDays& operator=(const BusinessDays&) = delete;

    bool IsBusinessDay(const dates::CivilDate& Day, WorkCalendar Calendar) const;

    // The closing days of the calendar that are no public holiday:
    // "근로자의 날" and "연말 휴장일" (krx); none on other days.
    std::vector<std::string> ClosingNames(const dates::CivilDate& Day, WorkCalendar Calendar) const;

    // The business days from From to To, both included; negative, the same
    // count, when To is before From.
    int64_t Count(const dates::CivilDate& From, const dates::CivilDate& To, WorkCalendar Calendar) const;

    // The N-th business day after From (N > 0), before it (N < 0), or From
    // itself when N is 0 and From is a business day, else the next one.
    dates::CivilDate Add(const dates::CivilDate& From, int64_t N, WorkCalendar Calendar) const;

    // The business days from From to To in date order (none when To is before From).
    std::vector<dates::CivilDate> List(const dates::CivilDate& From, const dates::CivilDate& To,
                                       WorkCalendar Calendar) const;

    HolidaySummary Summary(int32_t Year) const;

    struct YearDays;

private:
    const YearDays& Year(int32_t Year, WorkCalendar Calendar) const;

    const KoreanHolidays* holidays_;
    struct Cache;
    std::unique_ptr<Cache> cache_;
};

// The business days on the official calendar's holidays (OfficialHolidays);
// lives for the whole run.
const BusinessDays& OfficialBusinessDays();

}  // namespace velmaro
