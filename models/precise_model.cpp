// The precise model: the official Korean calendar on the Swiss Ephemeris
// (precise_calendar.h), in the models' values. Times are the minutes the
// precise engine shows (the nearest minute, never past the instant's own
// day); the day and hour names are the engine's own, which depend on the
// date and the time of day alone, while the names of years and months follow
// the precise solar terms.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calendar_model.h"
#include "lunar_months.h"
#include "lunation_moments.h"
#include "precise_calendar.h"

namespace velmaro {
namespace {

namespace p = precise;

// The precise engine's errors in the content layer's terms.
template <typename Action>
auto Translated(Action&& Run) -> decltype(Run()) {
    try {
        return std::forward<Action>(Run)();
    } catch (const p::RangeError& Error) {
        throw ModelRangeError(std::string("precise model: ") + Error.what());
    } catch (const p::EphemerisError& Error) {
        throw ModelDataError(Error.what());
    }
}

// The Julian day of 1970-01-01 00:00 UTC.
constexpr double UnixEpochJulianDay = 2440587.5;

p::CivilDate PreciseOf(const dates::CivilDate& Day) { return {Day.Year, Day.Month, Day.Day}; }
dates::CivilDate FromPrecise(const p::CivilDate& Day) { return {Day.Year, Day.Month, Day.Day}; }

dates::CivilDateTime Shown(const p::Instant& At) {
    return {At.Shown.Year, At.Shown.Month, At.Shown.Day, At.Shown.Hour, At.Shown.Minute};
}

SolarTermTime PreciseTermTime(const p::SolarTerm& Term) { return {Term.Index, Shown(Term.At)}; }

EclipseKind KindOf(p::EclipseKind Kind) {
    switch (Kind) {
        case p::EclipseKind::Partial: return EclipseKind::Partial;
        case p::EclipseKind::Annular: return EclipseKind::Annular;
        case p::EclipseKind::Total: return EclipseKind::Total;
        case p::EclipseKind::Hybrid: return EclipseKind::Hybrid;
        case p::EclipseKind::Penumbral: break;
    }
    return EclipseKind::Penumbral;
}

EclipseReport ReportOf(const p::Eclipse& Eclipse) {
    return {Eclipse.Body == p::EclipseBody::Sun ? EclipseReport::Body::Sun : EclipseReport::Body::Moon,
            KindOf(Eclipse.Kind), Shown(Eclipse.Greatest), p::VisibleFromSeoul(Eclipse)};
}

// The eclipses on the dates First to Last that lie within the precise years:
// a lunation at the edge of the years may begin or end outside them.
std::vector<p::Eclipse> EclipsesWithin(const dates::CivilDate& First, const dates::CivilDate& Last) {
    const p::CivilDate From = std::max(PreciseOf(First), p::CivilDate{p::FirstYear, 1, 1});
    const p::CivilDate To = std::min(PreciseOf(Last), p::CivilDate{p::LastYear, 12, 31});
    if (To < From) return {};
    return p::EclipsesBetween(From, To);
}

class Precise final : public CalendarModel {
public:
    ModelKind Kind() const override { return ModelKind::Precise; }
    int32_t FirstYear() const override { return p::FirstYear; }
    int32_t LastYear() const override { return p::LastYear; }

    LunisolarDate SolarToLunar(const dates::CivilDate& Day) const override {
        const p::LunarDate Lunar = Translated([&] { return p::SolarToLunar(PreciseOf(Day)); });
        return {Lunar.Year, Lunar.Month, Lunar.Day, Lunar.Leap, Lunar.BigMonth};
    }

    LunationMoments LunationOfDate(const dates::CivilDate& Day) const override {
        const p::Lunation Moon = Translated([&] { return p::LunationOfDate(PreciseOf(Day)); });
        return {Shown(Moon.New.At),  Moon.New.NodeDistance,  Shown(Moon.Full.At),
                Moon.Full.NodeDistance, Shown(Moon.Next.At), Moon.Next.NodeDistance};
    }

    LunationDays LunationDaysOfDate(const dates::CivilDate& Day) const override {
        const p::LunationDays Days = Translated([&] { return p::LunationDaysOfDate(PreciseOf(Day)); });
        return {FromPrecise(Days.New), FromPrecise(Days.Full), FromPrecise(Days.Next)};
    }

    // The year's name changes at the Ipchun instant and the month's at each
    // solar month's opening term, both by the precise terms.
    SexagenaryIndices SexagenaryOf(const dates::CivilDateTime& At) const override {
        const p::SolarMonth Solar =
            Translated([&] { return p::SolarMonthAt({At.Year, At.Month, At.Day, At.Hour, At.Minute}); });
        Ganzhi Names;
        velmaro::GanzhiOfDate(At.Year, At.Month, At.Day, At.Hour, At.Minute, Names);
        Names.YearCount = EpochYear - Solar.SolarYear;
        Names.YearIndex = SexagenaryYearIndex(Names.YearCount);
        Names.MonthIndex = SexagenaryMonthIndex(Names.YearIndex, Solar.Month);
        return IndicesOf(Names);
    }

    SolarMonthTerms SolarTermsOfMonth(const dates::CivilDateTime& At) const override {
        const p::SolarMonth Solar =
            Translated([&] { return p::SolarMonthAt({At.Year, At.Month, At.Day, At.Hour, At.Minute}); });
        return {PreciseTermTime(Solar.Opening), PreciseTermTime(Solar.Middle), PreciseTermTime(Solar.NextOpening)};
    }

    std::optional<std::vector<SolarTermInstant>> SolarTermInstants(const dates::CivilDate& First,
                                                                   const dates::CivilDate& Last) const override {
        return Translated([&] {
            std::vector<SolarTermInstant> Terms;
            for (const p::SolarTerm& Term : p::SolarTermsBetween(PreciseOf(First), PreciseOf(Last))) {
                // Index 24 is the next solar year's 입춘.
                Terms.push_back({static_cast<int16_t>(Term.Index % 24),
                                 std::llround((Term.At.JulianDayUt - UnixEpochJulianDay) * 86400.0), Shown(Term.At)});
            }
            return Terms;
        });
    }

    std::optional<SunLongitudeTime> SunAtLongitude(int32_t Year, double Longitude) const override {
        return Translated([&] {
            const p::Instant At = p::SunAtLongitude(Year, Longitude);
            return SunLongitudeTime{Shown(At), std::llround((At.JulianDayUt - UnixEpochJulianDay) * 86400.0)};
        });
    }

    // Real eclipses, on the civil date of their greatest phase.
    std::vector<EclipseReport> EclipsesBetween(const dates::CivilDate& First,
                                               const dates::CivilDate& Last) const override {
        if (First.Month < 1 || First.Month > 12) throw std::invalid_argument("no month " + std::to_string(First.Month));
        return Translated([&] {
            std::vector<EclipseReport> Reports;
            for (const p::Eclipse& Eclipse : EclipsesWithin(First, Last)) Reports.push_back(ReportOf(Eclipse));
            return Reports;
        });
    }

    std::vector<EclipseDay> EclipseDaysBetween(const dates::CivilDate& First,
                                               const dates::CivilDate& Last) const override {
        if (First.Month < 1 || First.Month > 12) throw std::invalid_argument("no month " + std::to_string(First.Month));
        return Translated([&] {
            std::vector<EclipseDay> Days;
            const p::CivilDate From = std::max(PreciseOf(First), p::CivilDate{p::FirstYear, 1, 1});
            const p::CivilDate To = std::min(PreciseOf(Last), p::CivilDate{p::LastYear, 12, 31});
            if (To < From) return Days;
            for (const p::EclipseDay& Day : p::EclipseDaysBetween(From, To)) {
                Days.push_back({Day.Body == p::EclipseBody::Sun ? EclipseReport::Body::Sun : EclipseReport::Body::Moon,
                                FromPrecise(Day.Day)});
            }
            return Days;
        });
    }

    // The eclipse of the new or full moon: an eclipse's greatest phase lies
    // within minutes of its new or full moon.
    std::optional<EclipseReport> EclipseAt(const LunationMoments& Moon, LunationPhase Phase) const override {
        const dates::CivilDateTime& At = MomentOf(Moon, Phase);
        const p::EclipseBody Body = Phase == LunationPhase::FullMoon ? p::EclipseBody::Moon : p::EclipseBody::Sun;
        constexpr int64_t NearPhase = 6 * 60;  // minutes
        return Translated([&]() -> std::optional<EclipseReport> {
            const Date Day{At.Year, At.Month, At.Day};
            for (const p::Eclipse& Eclipse :
                 EclipsesWithin(CivilOf(AddDays(Day, -1)), CivilOf(AddDays(Day, 1)))) {
                const dates::CivilDateTime Greatest = Shown(Eclipse.Greatest);
                const int64_t Apart = MinutesBetween(Greatest.Year, Greatest.Month, Greatest.Day, Greatest.Hour,
                                                     Greatest.Minute, At.Year, At.Month, At.Day, At.Hour, At.Minute);
                if (Eclipse.Body != Body || Apart > NearPhase || Apart < -NearPhase) continue;
                return ReportOf(Eclipse);
            }
            return std::nullopt;
        });
    }

    std::vector<EclipseReport> EclipsesOfLunarMonth(const LunationMoments& Moon) const override {
        return Translated([&] {
            const dates::CivilDate First = dates::DateOf(Moon.NewMoon);
            const dates::CivilDate Last = CivilOf(AddDays(EngineDateOf(dates::DateOf(Moon.NextNewMoon)), -1));
            std::vector<EclipseReport> Reports;
            for (const p::Eclipse& Eclipse : EclipsesWithin(First, Last)) {
                Reports.push_back(ReportOf(Eclipse));
            }
            return Reports;
        });
    }

    std::vector<LunarMonthSpan> LunarMonths(int32_t LunarYear, int16_t Month, bool Leap) const override {
        return Translated([&] {
            std::vector<LunarMonthSpan> Found;
            if (const auto Lunar = p::LunarMonthNumbered(LunarYear, Month, Leap))
                Found.push_back({FromPrecise(Lunar->FirstDay), Lunar->Length});
            return Found;
        });
    }


    std::optional<std::string> EphemerisVersion() const override { return p::LibraryVersion(); }
    std::optional<std::pair<int32_t, int32_t>> OfficialLunarYears() const override {
        return std::pair<int32_t, int32_t>{p::FirstOfficialLunarYear, p::LastOfficialLunarYear};
    }

    void CheckData() const override;
};

// Whether the ephemeris files in use have been checked.
std::mutex CheckGuard;
bool Checked = false;

void Precise::CheckData() const {
    const std::lock_guard<std::mutex> Lock(CheckGuard);
    if (Checked) return;
    Translated([&] { p::SetEphemerisPath(EphemerisDirectory()); });
    Checked = true;
}

}  // namespace

const CalendarModel& PreciseModel() {
    static const Precise Model;
    return Model;
}

std::string EphemerisDirectory() {
    const char* Chosen = std::getenv("VELMARO_EPHEMERIS_PATH");
    return Chosen != nullptr && *Chosen != '\0' ? Chosen : p::DefaultEphemerisPath;
}

void UseEphemeris(const std::string& Directory) {
    const std::lock_guard<std::mutex> Lock(CheckGuard);
    Checked = false;
    Translated([&] { p::SetEphemerisPath(Directory); });
    Checked = true;
}

std::string EphemerisLibraryVersion() { return p::LibraryVersion(); }

}  // namespace velmaro
