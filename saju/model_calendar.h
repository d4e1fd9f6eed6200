// The calendar of the four pillars from Velmaro's precise model, through the
// model interface (calendar_model.h): the opening terms at their real
// instants, the sexagenary days and the lunisolar months. The only file of
// the component that knows the models.
#pragma once

#include "calendar_model.h"
#include "four_pillars.h"

namespace velmaro::saju {

class ModelCalendar final : public PillarCalendar {
public:
    // Model must be the precise model and outlive this object.
    explicit ModelCalendar(const CalendarModel& Model) : model_(Model) {}
    int32_t FirstYear() const override;
    int32_t LastYear() const override;
    dates::Calendar DayCalendar() const override { return model_.DayCalendar(); }
    std::array<UtcSeconds, 13> OpeningTerms(int32_t SolarYear) const override;
    int SexagenaryDayIndex(const CivilDay& Day) const override;
    std::optional<LunarMonthStart> LunarMonth(int32_t LunarYear, int16_t Month, bool Leap) const override;

private:
    const CalendarModel& model_;
};

// The precise model's calendar, for the programs.
const PillarCalendar& PreciseCalendar();

}  // namespace velmaro::saju
