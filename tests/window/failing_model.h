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
    FailingModel(const CalendarModel& Base, Date From, std::function<void()> Fail)
        : base_(Base), from_{From.Year, From.Month, From.Day}, fail_(std::move(Fail)) {}

    ModelKind Kind() const override { return base_.Kind(); }
    int32_t FirstYear() const override { return base_.FirstYear(); }
    int32_t LastYear() const override { return base_.LastYear(); }

    void SolarToLunar(int32_t Year, int16_t Month, int16_t Day, LunarDate& Result) const override {
        Check({Year, Month, Day});
        base_.SolarToLunar(Year, Month, Day, Result);
    }
    void LunationOfDate(int32_t Year, int16_t Month, int16_t Day, Lunation& Result) const override {
        Check({Year, Month, Day});
        base_.LunationOfDate(Year, Month, Day, Result);
    }
    void GanzhiOfDate(int32_t Year, int16_t Month, int16_t Day, int16_t Hour, int16_t Minute,
                      Ganzhi& Result) const override {
        base_.GanzhiOfDate(Year, Month, Day, Hour, Minute, Result);
    }
    void SolarTermsOfMonth(int32_t Year, int16_t Month, int16_t Day, int16_t Hour, int16_t Minute,
                           TermGroup& Opening, TermGroup& Middle, TermGroup& NextOpening) const override {
        base_.SolarTermsOfMonth(Year, Month, Day, Hour, Minute, Opening, Middle, NextOpening);
    }
    std::optional<std::vector<SolarTermInstant>> SolarTermInstants(const Date& First,
                                                                   const Date& Last) const override {
        return base_.SolarTermInstants(First, Last);
    }
    std::vector<EclipseReport> EclipsesBetween(const Date& First, const Date& Last) const override {
        return base_.EclipsesBetween(First, Last);
    }
    std::optional<EclipseReport> EclipseAt(const Lunation& Moon, LunationPhase Phase) const override {
        return base_.EclipseAt(Moon, Phase);
    }
    std::vector<EclipseReport> EclipsesOfLunarMonth(const Lunation& Moon) const override {
        return base_.EclipsesOfLunarMonth(Moon);
    }
    std::vector<LunarMonthSpan> LunarMonths(int32_t LunarYear, int16_t Month, bool Leap) const override {
        return base_.LunarMonths(LunarYear, Month, Leap);
    }
    bool ShowsHolidays() const override { return base_.ShowsHolidays(); }
    std::optional<std::string> EphemerisVersion() const override { return base_.EphemerisVersion(); }
    std::optional<std::pair<int32_t, int32_t>> OfficialLunarYears() const override {
        return base_.OfficialLunarYears();
    }
    void CheckData() const override { base_.CheckData(); }

private:
    void Check(const Date& Day) const {
        if (dates::CivilDate{Day.Year, Day.Month, Day.Day} >= from_) fail_();
    }

    const CalendarModel& base_;
    dates::CivilDate from_;
    std::function<void()> fail_;
};

}  // namespace velmaro::testing
