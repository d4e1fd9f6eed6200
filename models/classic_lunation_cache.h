// The classic model's memory of lunations. The classic engine searches the
// new and full moons of a date afresh on every call (most of a conversion's
// time); its results are a pure function of the date, and every date of one
// lunation leads its searches to the same few samples. These functions give
// exactly the engine's results, bit for bit, and remember each lunation's
// searches, so that later dates of a lunation cost a look-up.
//
// Each thread keeps its own table of 2048 lunations (about 165 years; at
// most 1.8 MB, of which only the lunations used are touched), indexed by a canonical lunation number taken from the lunation's
// own days, never from a query: results never depend on the order of the
// queries. Dates outside the accepted years, and day or month numbers past
// their ranges, go to the engine unremembered.
#pragma once

#include <cstdint>

#include "calendar_unit.h"

namespace velmaro::classic {

// velmaro::LunationOfDate and velmaro::SolarToLunar, remembered.
void LunationOfDate(int32_t Year, int16_t Month, int16_t Day, Lunation& Result);
void SolarToLunar(int32_t Year, int16_t Month, int16_t Day, LunarDate& Result);

// Forgets this thread's lunations (for measurements and tests).
void ForgetLunations();

}  // namespace velmaro::classic
