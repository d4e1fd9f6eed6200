// The classic model: the engine itself, call for call, with the eclipse
// hints of its node values; the lunations it searches are remembered
// (classic_lunation_cache.h), with the engine's results to the bit.
#include <optional>
#include <string>
#include <vector>

#include "calendar_model.h"
#include "civil_date.h"
#include "classic_lunation_cache.h"
#include "lunar_months.h"
#include "eclipse_hints.h"
#include "lunation_moments.h"

namespace velmaro {
namespace {

std::optional<EclipseReport> HintAt(EclipseReport::Body Of, Extended Node, const DateTime& At) {
    const std::optional<EclipseKind> Kind = NodeHint(Of, Node);
    if (!Kind) return std::nullopt;
    return EclipseReport{Of, *Kind, At, std::nullopt};
}

dates::CivilDate Civil(const Date& Day) { return {Day.Year, Day.Month, Day.Day}; }
dates::CivilDate Civil(const DateTime& At) { return {At.Year, At.Month, At.Day}; }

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

    // The hints of the lunations that run on the dates, each on the day of
    // its new or full moon: the lunation of First, then each one that begins
    // by Last, asked about on the day of its new moon.
    std::optional<std::vector<SolarTermInstant>> SolarTermInstants(const Date&, const Date&) const override {
        return std::nullopt;
    }

    std::vector<EclipseReport> EclipsesBetween(const Date& First, const Date& Last) const override {
        std::vector<EclipseReport> Hints;
        Lunation Moon;
        classic::LunationOfDate(First.Year, First.Month, First.Day, Moon);
        for (;;) {
            for (const auto& Hint : {HintAt(EclipseReport::Body::Sun, Moon.PrevNode, NewMoonOf(Moon)),
                                     HintAt(EclipseReport::Body::Moon, Moon.FullNode, FullMoonOf(Moon))}) {
                if (Hint && Civil(Hint->At) >= Civil(First) && Civil(Hint->At) <= Civil(Last)) Hints.push_back(*Hint);
            }
            const DateTime Next = NextNewMoonOf(Moon);
            if (Civil(Next) > Civil(Last)) break;
            classic::LunationOfDate(Next.Year, Next.Month, Next.Day, Moon);
            if (NextNewMoonOf(Moon) == Next) break;  // no later lunation found
        }
        return Hints;
    }

    // Judged by the node value of that new or full moon.
    std::optional<EclipseReport> EclipseAt(const Lunation& Moon, LunationPhase Phase) const override {
        switch (Phase) {
            case LunationPhase::NewMoon: return HintAt(EclipseReport::Body::Sun, Moon.PrevNode, NewMoonOf(Moon));
            case LunationPhase::FullMoon: return HintAt(EclipseReport::Body::Moon, Moon.FullNode, FullMoonOf(Moon));
            case LunationPhase::NextNewMoon: break;
        }
        return HintAt(EclipseReport::Body::Sun, Moon.NextNode, NextNewMoonOf(Moon));
    }

    // The hints the sheet shows for the lunation: at its new moon and at its
    // full moon.
    std::vector<EclipseReport> EclipsesOfLunarMonth(const Lunation& Moon) const override {
        std::vector<EclipseReport> Hints;
        for (const LunationPhase Phase : {LunationPhase::NewMoon, LunationPhase::FullMoon}) {
            if (const std::optional<EclipseReport> Hint = EclipseAt(Moon, Phase)) Hints.push_back(*Hint);
        }
        return Hints;
    }

    std::vector<LunarMonthSpan> LunarMonths(int32_t LunarYear, int16_t Month, bool Leap) const override {
        return FindLunarMonths(LunarYear, Month, Leap);
    }

    bool ShowsHolidays() const override { return false; }

    std::optional<std::string> EphemerisVersion() const override { return std::nullopt; }
    std::optional<std::pair<int32_t, int32_t>> OfficialLunarYears() const override { return std::nullopt; }

    void CheckData() const override {}
};

}  // namespace

const CalendarModel& ClassicModel() {
    static const Classic Model;
    return Model;
}

}  // namespace velmaro
