// Today's date on the local clock: the month the window and velmaro-cli open
// with, and the day the window marks.
#pragma once

#include <cstdint>

#include "calendar_model.h"
#include "civil_date.h"

namespace velmaro {

// The local civil date now. Throws std::runtime_error if the system cannot
// tell the local time.
dates::CivilDate Today();

// The cell of today's date on Model's month sheet of Year and Month
// (CellOfDate), 0 when today is in another month.
int TodaysCell(const CalendarModel& Model, int32_t Year, int16_t Month);

// Milliseconds from now to the next local midnight on the clock, the moment
// Today gives the next date: at least 1, and at most a day's worth (25 hours
// on the day a clock is put back). Throws as Today does.
int64_t MillisecondsToNextDay();

}  // namespace velmaro
