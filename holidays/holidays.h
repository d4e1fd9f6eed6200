// Velmaro holidays: the public holidays (공휴일) of the Republic of Korea, the
// whole contract in one header.
//
// A public holiday is a day that 「관공서의 공휴일에 관한 규정」 makes one,
// Sundays aside, as the regulation read in that year:
//   - days fixed on the Gregorian calendar: 1월 1일 (1/1), 3ㆍ1절 (3/1),
//     식목일 (4/5, until 2005), 노동절 (5/1, from 2026), 어린이날 (5/5),
//     현충일 (6/6), 제헌절 (7/17, until 2007 and again from 2026), 광복절
//     (8/15), 개천절 (10/3), 한글날 (10/9, from 2013), 기독탄신일 (12/25);
//   - days fixed on the lunisolar calendar, always in ordinary (not leap)
//     months: 설날 전날, 설날, 설날 다음 날 (the last day of month 12, 1-1,
//     1-2), 부처님 오신 날 (4-8), 추석 전날, 추석, 추석 다음 날 (8-14 to 8-16);
//   - substitute holidays (대체공휴일, from 2014), see below;
//   - one-off days: election days and the temporary holidays (임시공휴일) the
//     Government designates, copied from the official annual lists.
//
// Substitute holidays. A holiday that earns substitutes and loses its day
// gets the first later day that is no holiday (one-off days and earlier
// substitutes included), no Saturday and no Sunday. Which holidays earn one:
//   from 2014  설날 and 추석 (each of their days), 어린이날;
//   from 2021  also 3ㆍ1절, 광복절, 개천절, 한글날 (and 제헌절 once it is a
//              holiday again);
//   from 2023  also 부처님 오신 날, 기독탄신일;
//   from 2026  also 노동절;
//   never      1월 1일, 현충일 (nor 식목일).
// A holiday loses its day on a Sunday; on a Saturday, except the days of 설날
// and 추석; and on a weekday it shares with other fixed holidays, where n
// holidays lose n-1 days between them (어린이날 and 부처님 오신 날 on Monday
// 2025-05-05 earn one substitute, 2025-05-06). One-off days take no part in
// this. Substitutes are handed out in date order; for a day of 설날 or 추석
// the search starts after the last of its three days. A substitute is named
// 대체공휴일(<holiday>), <holiday> being 설날, 추석 or the holiday's own name;
// where holidays sharing a day lose fewer days than they are, the lost days
// go to those that earn substitutes, in the order the regulation lists them
// (국경일, 1월 1일, 설날, 식목일, 부처님 오신 날, 노동절, 어린이날, 현충일,
// 추석, 기독탄신일).
//
// Names are UTF-8 and spelled as in the official lists: "3ㆍ1절" with U+318D,
// "부처님 오신 날" (named "석가탄신일" until 2017, as the lists of those years
// have it). A day with several holidays lists the one fixed on the Gregorian
// calendar first, then the lunisolar one, then any one-off day.
//
// Years: FirstHolidayYear to LastHolidayYear; any other year, and any date
// that does not exist (2025-02-30), throws HolidayRangeError. One-off days are
// known up to LastPublishedYear(); for later years the rules in force apply
// and no one-off day is listed.
//
// The lunisolar calendar is injected: the official Korean calendar (KASI's
// tables) through OfficialLunarCalendar. The holidays of a year are computed on
// first use, at most once, and kept for the life of the KoreanHolidays object
// (at most one list a year of the range); every later question is a look-up.
// The const members may be called from several threads at once; the calendar
// must then allow concurrent calls too, and it must outlive the object. A
// moved-from object may only be assigned to or destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "calendar_unit.h"

namespace velmaro {

inline constexpr int32_t FirstHolidayYear = 2000;
inline constexpr int32_t LastHolidayYear = 2100;

// Thrown for a year outside FirstHolidayYear..LastHolidayYear or a date that
// does not exist; the message names the range or the date.
class HolidayRangeError : public std::out_of_range {
public:
    explicit HolidayRangeError(const std::string& what) : std::out_of_range(what) {}
};

// The last year whose official list of one-off holidays is built in.
int32_t LastPublishedYear() noexcept;

// The official Korean lunisolar calendar. Lunar years are numbered by the
// Gregorian year in which their month 1 begins. The first day of an ordinary
// month 1, 4 or 8 of lunar year Y always lies in Gregorian year Y; a calendar
// that answers otherwise makes KoreanHolidays throw std::logic_error.
class OfficialLunarCalendar {
public:
    virtual ~OfficialLunarCalendar() = default;
    // Gregorian date of the first day of the ordinary (not leap) month Month
    // (1-12) of lunar year LunarYear.
    virtual Date FirstDayOfLunarMonth(int32_t LunarYear, int16_t Month) const = 0;
};

struct Holiday {
    Date Day;
    std::vector<std::string> Names;  // one or more, in the order described above
    friend bool operator==(const Holiday&, const Holiday&) = default;
};

class KoreanHolidays {
public:
    explicit KoreanHolidays(const OfficialLunarCalendar& Calendar);
    ~KoreanHolidays();
    KoreanHolidays(KoreanHolidays&&) noexcept;
    KoreanHolidays& operator=(KoreanHolidays&&) noexcept;

    // The holidays of Year in date order, one entry a day.
    std::vector<Holiday> OfYear(int32_t Year) const;

    // The names of the holidays on Day; empty on any other day.
    std::vector<std::string> On(const Date& Day) const;

private:
    struct YearCache;
    const std::vector<Holiday>& YearList(int32_t Year) const;

    const OfficialLunarCalendar* calendar_;
    std::unique_ptr<YearCache> cache_;
};

}  // namespace velmaro
