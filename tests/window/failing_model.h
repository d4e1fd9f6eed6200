// A calendar model for tests that computes as a real one until a date, and
// from that date on fails as the real ones do when a value overflows or their
// data is gone: the lunisolar date or the lunation of a day on or after From
// throws what Fail throws (solar terms, day names and eclipses are answered).
// A month sheet asks for the lunisolar date again on the day of each new
// moon: with From such a day it hands on the cells before it and then fails
// part way; with From before the month it fails before its first cell.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calendar_model.h"
#include "civil_date.h"

namespace velmaro::testing {

class FailingModel : public CalendarModel {
public:
    FailingModel(const CalendarModel& Base, dates::CivilDate From, std::function<void()> Fail)
        : base_(Base), from_(From), fail_(std::move(Fail)) {}

    ModelKind Kind() const override { return base_.Kind(); }
    int32_t FirstYear() const override { return base_.FirstYear(); }
    int32_t LastYear() const override { return base_.LastYear(); }
    dates::Calendar DayCalendar() const override { return base_.DayCalendar(); }

    LunisolarDate SolarToLunar(const dates::CivilDate& Day) const override {
        Check(Day);
        return base_.SolarToLunar(Day);
    }
    LunationMoments LunationOfDate(const dates::CivilDate& Day) const override {
        Check(Day);
        return base_.LunationOfDate(Day);
    }
    LunationDays LunationDaysOfDate(const dates::CivilDate& Day) const override {
        Check(Day);
        return base_.LunationDaysOfDate(Day);
    }
    SexagenaryIndices SexagenaryOf(const dates::CivilDateTime& At) const override { return base_.SexagenaryOf(At); }
    SolarMonthTerms SolarTermsOfMonth(const dates::CivilDateTime& At) const override {
        return base_.SolarTermsOfMonth(At);
    }
    std::optional<std::vector<SolarTermInstant>> SolarTermInstants(const dates::CivilDate& First,
                                                                   const dates::CivilDate& Last) const override {
        return base_.SolarTermInstants(First, Last);
    }
    std::optional<std::vector<MoonQuarterInstant>> MoonQuarters(const dates::CivilDate& First,
                                                                 const dates::CivilDate& Last) const override {
        return base_.MoonQuarters(First, Last);
    }
    std::optional<double> MoonAgeOfDate(const dates::CivilDate& Day) const override {
        return base_.MoonAgeOfDate(Day);
    }
    std::optional<SunAndMoonTimes> SunAndMoonBetween(const SkyPlace& Place, int64_t From,
                                                     int64_t To) const override {
        return base_.SunAndMoonBetween(Place, From, To);
    }
    std::vector<EclipseReport> EclipsesBetween(const dates::CivilDate& First,
                                               const dates::CivilDate& Last) const override {
        return base_.EclipsesBetween(First, Last);
    }
    std::vector<EclipseDay> EclipseDaysBetween(const dates::CivilDate& First,
                                               const dates::CivilDate& Last) const override {
        return base_.EclipseDaysBetween(First, Last);
    }
    std::optional<EclipseReport> EclipseAt(const LunationMoments& Moon, LunationPhase Phase) const override {
        return base_.EclipseAt(Moon, Phase);
    }
    std::vector<EclipseReport> EclipsesOfLunarMonth(const LunationMoments& Moon) const override {
        return base_.EclipsesOfLunarMonth(Moon);
    }
    std::vector<LunarMonthSpan> LunarMonths(int32_t LunarYear, int16_t Month, bool Leap) const override {
        return base_.LunarMonths(LunarYear, Month, Leap);
    }
    std::optional<std::string> EphemerisVersion() const override { return base_.EphemerisVersion(); }
    std::optional<std::pair<int32_t, int32_t>> OfficialLunarYears() const override {
        return base_.OfficialLunarYears();
    }
    void CheckData() const override { base_.CheckData(); }

private:
    void Check(const dates::CivilDate& Day) const {
        if (Day >= from_) fail_();
    }

    const CalendarModel& base_;
    dates::CivilDate from_;
    std::function<void()> fail_;
};

}  // namespace velmaro::testing
