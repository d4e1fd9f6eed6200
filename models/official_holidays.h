// The public holidays of Korea (holidays.h) as the sheet, the texts and
// velmaro-cli show them. Holidays are fixed on the official lunisolar
// calendar, so their lunar days always come from the precise model, whatever
// model a sheet shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar_unit.h"
#include "holidays.h"

namespace velmaro {

// The holidays of Korea on the official calendar; lives for the whole run.
const KoreanHolidays& OfficialHolidays();

// The names of the holidays on Day, or none; none outside the years
// FirstHolidayYear to LastHolidayYear. Throws ModelDataError when the
// ephemeris the official calendar needs is missing or damaged.
std::vector<std::string> HolidayNames(const Date& Day);

// "공휴일 : 설날, 대체공휴일(설날)": the line that names a day's holidays.
std::string HolidayLine(const std::vector<std::string>& Names);

}  // namespace velmaro
