// The classic model: the engine itself, call for call, with the eclipse
// hints of its node values; the lunations it searches are remembered
// (classic_lunation_cache.h), with the engine's results to the bit.
#include <string>
#include <vector>

#include "calendar_model.h"
#include "classic_lunation_cache.h"
#include "lunar_months.h"
#include "node_values.h"

namespace velmaro {
namespace {

DateTime NewMoonOf(const Lunation& Moon) {
    return {Moon.PrevYear, Moon.PrevMonth, Moon.PrevDay, Moon.PrevHour, Moon.PrevMinute};
}

DateTime FullMoonOf(const Lunation& Moon) {
    return {Moon.FullYear, Moon.FullMonth, Moon.FullDay, Moon.FullHour, Moon.FullMinute};
}

// " 일식가능" without its blank.
std::string Word(const std::string& Mark) { return Mark.empty() ? Mark : Mark.substr(1); }

class Classic final : public CalendarModel {
public:
    ModelKind Kind() const override { return ModelKind::Classic; }
    int32_t FirstYear() const override { return FirstAcceptedYear; }
    int32_t LastYear() const override { return LastAcceptedYear; }

    void SolarToLunar(int32_t Year, int16_t Month, int16_t Day, LunarDate& Result) const override {
        classic::SolarToLunar(Year, Month, Day, Result);
    }
    void LunationOfDate(int32_t Year, int16_t Month, int16_t Day, Lunation& Result) const override {
        classic::LunationOfDate(Year, Month, Day, Result);
    }
    void GanzhiOfDate(int32_t Year, int16_t Month, int16_t Day, int16_t Hour, int16_t Minute,
                      Ganzhi& Result) const override {
        velmaro::GanzhiOfDate(Year, Month, Day, Hour, Minute, Result);
    }
    void SolarTermsOfMonth(int32_t Year, int16_t Month, int16_t Day, int16_t Hour, int16_t Minute,
                           TermGroup& Opening, TermGroup& Middle, TermGroup& NextOpening) const override {
        velmaro::SolarTermsOfMonth(Year, Month, Day, Hour, Minute, Opening, Middle, NextOpening);
    }

    // The new moon's day is judged by its node value, the full moon's by the
    // full moon's.
    std::string SolarEclipseMark(const Date&, int LunarDay, Extended PrevNode) const override {
        return LunarDay == 1 ? velmaro::SolarEclipseMark(PrevNode) : std::string();
    }
    std::string LunarEclipseMark(const Date&, bool FullMoonDay, Extended FullNode) const override {
        return FullMoonDay ? velmaro::LunarEclipseMark(FullNode) : std::string();
    }

    std::string EclipseWord(const Lunation& Moon, LunationPhase Phase) const override {
        switch (Phase) {
            case LunationPhase::NewMoon: return SolarEclipseWord(Moon.PrevNode);
            case LunationPhase::FullMoon: return LunarEclipseWord(Moon.FullNode);
            case LunationPhase::NextNewMoon: break;
        }
        return SolarEclipseWord(Moon.NextNode);
    }

    // The hints the sheet shows for the lunation: at its new moon and at its
    // full moon.
    std::vector<EclipseReport> EclipsesOfLunarMonth(const Lunation& Moon) const override {
        std::vector<EclipseReport> Hints;
        const std::string Solar = velmaro::SolarEclipseMark(Moon.PrevNode);
        if (!Solar.empty()) Hints.push_back({EclipseReport::Body::Sun, "hint", Word(Solar), NewMoonOf(Moon), {}});
        const std::string Lunar = velmaro::LunarEclipseMark(Moon.FullNode);
        if (!Lunar.empty()) Hints.push_back({EclipseReport::Body::Moon, "hint", Word(Lunar), FullMoonOf(Moon), {}});
        return Hints;
    }

    std::vector<LunarMonthSpan> LunarMonths(int32_t LunarYear, int16_t Month, bool Leap) const override {
        return FindLunarMonths(LunarYear, Month, Leap);
    }

    std::vector<std::string> HolidaysShown(const Date&) const override { return {}; }

    std::string InformationNote() const override { return {}; }
};

}  // namespace

const CalendarModel& ClassicModel() {
    static const Classic Model;
    return Model;
}

}  // namespace velmaro
