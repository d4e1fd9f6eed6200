#include "reader_layers.h"

#include "model_option.h"

namespace velmaro::cli {

MarkLayers ReaderLayers(const CalendarModel& Model, const dates::CivilDate& First, const dates::CivilDate& Last) {
    return LayersCovering(DefaultLayers(Model, ReaderMode::CommandLine), First, Last, &HolidaysAvailable);
}

MonthFacts ReaderMonth(const CalendarModel& Model, int32_t Year, int16_t Month) {
    const dates::CivilDate first{Year, Month, 1};
    const dates::CivilDate last{Year, Month, static_cast<int16_t>(Model.DaysInMonth(Year, Month))};
    return ComputeMonthFacts(Model, Year, Month, ReaderLayers(Model, first, last));
}

}  // namespace velmaro::cli
