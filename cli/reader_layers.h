// Which layers of day marks velmaro-cli's day and month show (day_marks.h):
// DefaultLayers(Model, ReaderMode::CommandLine), as far as they can be
// computed.
#pragma once

#include "civil_date.h"
#include "day_marks.h"
#include "month_sheet.h"

namespace velmaro::cli {

// Those layers of Model whose kinds can have a day among First..Last; a layer
// on the official calendar only while its ephemeris can be read (else a note
// says why it is left out, HolidaysAvailable).
MarkLayers ReaderLayers(const CalendarModel& Model, const dates::CivilDate& First, const dates::CivilDate& Last);

// The days of a month of the model with those layers' marks.
MonthFacts ReaderMonth(const CalendarModel& Model, int32_t Year, int16_t Month);

}  // namespace velmaro::cli
