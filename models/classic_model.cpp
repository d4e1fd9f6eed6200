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

std::optional<EclipseReport> HintAt(EclipseReport::Body Of, Extended Node, const dates::CivilDateTime& At) {
    const std::optional<EclipseKind> Kind = NodeHint(Of, Node);
    if (!Kind) return std::nullopt;
    return EclipseReport{Of, *Kind, At, std::nullopt};
}

LunationMoments ClassicLunation(const dates::CivilDate& Day) {
    Lunation Moon;
    classic::LunationOfDate(Day.Year, Day.Month, Day.Day, Moon);
    return MomentsOf(Moon);
}

class Classic final : public CalendarModel {
public:
    ModelKind Kind() const override { return ModelKind::Classic; }
    int32_t FirstYear() const override { return FirstAcceptedYear; }
    int32_t LastYear() const override { return LastAcceptedYear; }
    dates::Calendar DayCalendar() const override { return dates::Calendar::Classic; }

    LunisolarDate SolarToLunar(const dates::CivilDate& Day) const override {
        LunarDate Lunar;
        classic::SolarToLunar(Day.Year, Day.Month, Day.Day, Lunar);
        return LunisolarOf(Lunar);
    }
    LunationMoments LunationOfDate(const dates::CivilDate& Day) const override { return ClassicLunation(Day); }
    SexagenaryIndices SexagenaryOf(const dates::CivilDateTime& At) const override {
        Ganzhi Names;
        velmaro::GanzhiOfDate(At.Year, At.Month, At.Day, At.Hour, At.Minute, Names);
        return IndicesOf(Names);
    }
    SolarMonthTerms SolarTermsOfMonth(const dates::CivilDateTime& At) const override {
        TermGroup Opening, Middle, NextOpening;
        velmaro::SolarTermsOfMonth(At.Year, At.Month, At.Day, At.Hour, At.Minute, Opening, Middle, NextOpening);
        return {TermTimeOf(Opening), TermTimeOf(Middle), TermTimeOf(NextOpening)};
    }

    // The hints of the lunations that run on the dates, each on the day of
    // its new or full moon: the lunation of First, then each one that begins
    // by Last, asked about on the day of its new moon.
    std::optional<std::vector<SolarTermInstant>> SolarTermInstants(const dates::CivilDate&,
                                                                   const dates::CivilDate&) const override {
        return std::nullopt;
    }

    // The theory has no quarters, no age of its own and no topocentric sky.
    std::optional<std::vector<MoonQuarterInstant>> MoonQuarters(const dates::CivilDate&,
                                                                 const dates::CivilDate&) const override {
        return std::nullopt;
    }
    std::optional<double> MoonAgeOfDate(const dates::CivilDate&) const override { return std::nullopt; }
    std::optional<SunAndMoonTimes> SunAndMoonBetween(const SkyPlace&, int64_t, int64_t) const override {
        return std::nullopt;
    }

    std::vector<EclipseReport> EclipsesBetween(const dates::CivilDate& First,
                                               const dates::CivilDate& Last) const override {
        std::vector<EclipseReport> Hints;
        LunationMoments Moon = ClassicLunation(First);
        for (;;) {
            for (const auto& Hint : {HintAt(EclipseReport::Body::Sun, Moon.NewMoonNode, Moon.NewMoon),
                                     HintAt(EclipseReport::Body::Moon, Moon.FullMoonNode, Moon.FullMoon)}) {
                if (Hint && dates::DateOf(Hint->At) >= First && dates::DateOf(Hint->At) <= Last) Hints.push_back(*Hint);
            }
            const dates::CivilDateTime Next = Moon.NextNewMoon;
            if (dates::DateOf(Next) > Last) break;
            Moon = ClassicLunation(dates::DateOf(Next));
            if (Moon.NextNewMoon == Next) break;  // no later lunation found
        }
        return Hints;
    }

    // Judged by the node value of that new or full moon.
    std::optional<EclipseReport> EclipseAt(const LunationMoments& Moon, LunationPhase Phase) const override {
        const EclipseReport::Body Of =
            Phase == LunationPhase::FullMoon ? EclipseReport::Body::Moon : EclipseReport::Body::Sun;
        return HintAt(Of, NodeOf(Moon, Phase), MomentOf(Moon, Phase));
    }

    // The hints the sheet shows for the lunation: at its new moon and at its
    // full moon.
    std::vector<EclipseReport> EclipsesOfLunarMonth(const LunationMoments& Moon) const override {
        std::vector<EclipseReport> Hints;
        for (const LunationPhase Phase : {LunationPhase::NewMoon, LunationPhase::FullMoon}) {
            if (const std::optional<EclipseReport> Hint = EclipseAt(Moon, Phase)) Hints.push_back(*Hint);
        }
        return Hints;
    }

    std::vector<LunarMonthSpan> LunarMonths(int32_t LunarYear, int16_t Month, bool Leap) const override {
        return FindLunarMonths(LunarYear, Month, Leap);
    }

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
