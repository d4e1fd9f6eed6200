// The field-by-field search that defines MinutesBefore. The engine runs it
// only where its closed form does not apply (starts far outside a normal
// date-time, the ends of the 32-bit year range); the tests prove the two the
// same.
#pragma once

#include <cstdint>

namespace velmaro::detail {

// First guess of the target's year: the start's year less the number of
// whole solar years in Count (must fit 32 bits).
int32_t FirstYearGuess(int32_t Year, int64_t Count);

void MinutesBeforeBySearch(int32_t Year, int16_t Month, int16_t Day, int64_t Count, int16_t Hour,
                           int16_t Minute, int32_t& OutYear, int16_t& OutMonth, int16_t& OutDay,
                           int16_t& OutHour, int16_t& OutMinute);

}  // namespace velmaro::detail
