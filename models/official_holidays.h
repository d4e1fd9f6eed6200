// The public holidays of Korea (holidays.h) as the sheet, the texts and
// velmaro-cli show them. Holidays are fixed on the official lunisolar
// calendar, so their lunar days always come from the precise model, whatever
// model a sheet shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "civil_date.h"
#include "holidays.h"

namespace velmaro {

// The holidays of Korea on the official calendar; lives for the whole run.
const KoreanHolidays& OfficialHolidays();

// A public holiday in the date vocabulary: its date and its names.
struct PublicHoliday {
    dates::CivilDate Day;
    std::vector<std::string> Names;
    friend bool operator==(const PublicHoliday&, const PublicHoliday&) = default;
};

// The holidays of Year in date order (KoreanHolidays::OfYear).
std::vector<PublicHoliday> HolidaysOfYear(int32_t Year);

// The names of the holidays on Day, or none; none outside the years
// FirstHolidayYear to LastHolidayYear. Throws a Failure of kind Data when the
// ephemeris the official calendar needs is missing or damaged.
std::vector<std::string> HolidayNames(const dates::CivilDate& Day);

}  // namespace velmaro
