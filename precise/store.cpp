#include "store.h"

#include <swephexp.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "civil_time.h"
#include "ephemeris.h"
#include "lru_cache.h"
#include "official_months.h"

namespace velmaro::precise::detail {
namespace {

constexpr double Degrees = 180 / std::numbers::pi;

// A new or full moon as found, and the Moon's distance from its node there
// once asked for (the month sheet's eclipse hints need it, the lunar months
// do not).
struct Phase {
    Syzygy At;
    double NodeDistance = 0;
    bool HasNodeDistance = false;
};

// Capacities: some 300 years of moon phases and terms, 256 years of months
// (about 200 kB in all).
struct Caches {
    LruCache<int64_t, Phase> NewMoons{4096};
    LruCache<int64_t, Phase> FullMoons{4096};
    LruCache<int64_t, double> Terms{8192};
    LruCache<int32_t, std::shared_ptr<const Span>> Spans{256};
    LruCache<int64_t, std::optional<Eclipse>> Eclipses{8192};
    LruCache<int64_t, bool> Visibility{1024};
    LruCache<int64_t, std::optional<int64_t>> EclipseDays{8192};
    bool EstimatedSpanChecked = false;  // a span from estimates met the ephemeris
    uint64_t PathGeneration = 0;  // of the directory the values come from

    void Clear() {
        NewMoons.Clear();
        FullMoons.Clear();
        Terms.Clear();
        Spans.Clear();
        Eclipses.Clear();
        Visibility.Clear();
        EclipseDays.Clear();
        EstimatedSpanChecked = false;
    }
};

Caches TheCaches;                    // guarded by the library lock
void BumpEpoch() { CacheEpochCounter.fetch_add(1); }

// Takes the library lock and forgets what was computed from another directory.
std::unique_lock<std::mutex> Acquire() {
    std::unique_lock<std::mutex> lock = AcquireLibrary();
    if (TheCaches.PathGeneration != PathGeneration()) {
        TheCaches.Clear();
        TheCaches.PathGeneration = PathGeneration();
        BumpEpoch();
    }
    return lock;
}

Phase& PhaseLocked(int64_t lunation, bool full) {
    LruCache<int64_t, Phase>& cache = full ? TheCaches.FullMoons : TheCaches.NewMoons;
    if (Phase* known = cache.Find(lunation)) return *known;
    return cache.Put(lunation, Phase{full ? FullMoon(lunation) : NewMoon(lunation)});
}

Syzygy NewMoonLocked(int64_t lunation) { return PhaseLocked(lunation, false).At; }
Syzygy FullMoonLocked(int64_t lunation) { return PhaseLocked(lunation, true).At; }

double TermLocked(int64_t termNumber) {
    if (const double* known = TheCaches.Terms.Find(termNumber)) return *known;
    return TheCaches.Terms.Put(termNumber, SolarTermUt(termNumber));
}

int64_t NewMoonDay(int64_t lunation) { return CivilDayOf(NewMoonLocked(lunation).Ut); }
int64_t TermDay(int64_t termNumber) { return CivilDayOf(TermLocked(termNumber)); }

// The lunation whose new moon's civil day is the latest on or before a day.
template <class NewMoonDayOf>
int64_t LunationHoldingDay(int64_t day, NewMoonDayOf newMoonDay) {
    int64_t k = LunationNear(JulianDayOfCivilMidnight(day) + 0.5);
    while (newMoonDay(k) > day) --k;
    while (newMoonDay(k + 1) <= day) ++k;
    return k;
}

// A span's months from the civil days of new moons and terms; the instants
// of the new moons too when NewMoonUtOf is given.
template <class NewMoonDayOf, class TermDayOf>
Span BuildSpanOfDays(int32_t solsticeYear, NewMoonDayOf newMoonDay, TermDayOf termDay, bool withInstants) {
    const int64_t firstSolstice = 24 * static_cast<int64_t>(solsticeYear) + 21;
    const int64_t nextSolstice = firstSolstice + 24;
    const int64_t k0 = LunationHoldingDay(termDay(firstSolstice), newMoonDay);
    const int64_t k1 = LunationHoldingDay(termDay(nextSolstice), newMoonDay);
    const int months = static_cast<int>(k1 - k0);
    if (months != 12 && months != 13) {
        throw EphemerisError("winter solstices of " + std::to_string(solsticeYear) + " and " +
                             std::to_string(solsticeYear + 1) + " lie " + std::to_string(months) +
                             " new moons apart");
    }
    Span span;
    span.SolsticeYear = solsticeYear;
    span.FirstLunation = k0;
    for (int64_t k = k0; k <= k1; ++k) {
        if (withInstants) {
            const double ut = NewMoonLocked(k).Ut;
            span.NewMoonUt.push_back(ut);
            span.StartDay.push_back(CivilDayOf(ut));
        } else {
            span.StartDay.push_back(newMoonDay(k));
        }
    }

    // With 13 months, the first month after month 11 without a principal
    // term is the leap month. The principal terms between the two solstices
    // are Daehan (term 23) and the odd terms 1..19 of the next solar year;
    // the last month holds the next solstice by construction.
    int leap = -1;
    if (months == 13) {
        std::vector<int64_t> principalDays;
        for (int64_t n = firstSolstice + 2; n <= nextSolstice; n += 2) principalDays.push_back(termDay(n));
        for (int j = 1; j < months && leap < 0; ++j) {
            bool holdsOne = false;
            for (const int64_t day : principalDays) {
                holdsOne = holdsOne || (day >= span.StartDay[j] && day < span.StartDay[j + 1]);
            }
            if (!holdsOne) leap = j;
        }
    }

    int16_t number = 11;
    for (int j = 0; j < months; ++j) {
        if (j > 0 && j != leap) number = static_cast<int16_t>(number % 12 + 1);
        span.Number.push_back(number);
        span.Leap.push_back(j == leap ? 1 : 0);
    }
    // The lunar year is the civil year in which its month 1 begins; month 1
    // always begins in January to March after the first solstice, so the
    // months 11 and 12 before it belong to the year before.
    int firstMonth1 = 0;
    while (firstMonth1 < months && !(span.Number[firstMonth1] == 1 && !span.Leap[firstMonth1])) ++firstMonth1;
    const int32_t year = static_cast<int32_t>(CivilFromDays(span.StartDay[firstMonth1]).Year);
    for (int j = 0; j < months; ++j) span.Year.push_back(j < firstMonth1 ? year - 1 : year);
    return span;
}

Span BuildComputedSpan(int32_t solsticeYear) {
    return BuildSpanOfDays(solsticeYear, NewMoonDay, TermDay, true);
}

// The civil day of an event from its estimate (Universal Time) when the
// estimate lies further than the estimate's greatest error from either
// midnight of its day: the computed event then falls on the same day. Else
// the day of the computed event.
template <class Computed>
int64_t DayFromEstimate(double estimateTt, double greatestErrorDays, Computed computedDay) {
    const double ut = estimateTt - DeltaTDays(estimateTt);
    const int64_t day = CivilDayOf(ut);
    if (ut - greatestErrorDays > JulianDayOfCivilMidnight(day) &&
        ut + greatestErrorDays < JulianDayOfCivilMidnight(day + 1))
        return day;
    return computedDay();
}

Span BuildSpanDaysFromEstimates(int32_t solsticeYear) {
    const auto newMoonDay = [](int64_t k) {
        return DayFromEstimate(NewMoonEstimateTt(k), NewMoonEstimateErrorDays, [k] { return NewMoonDay(k); });
    };
    const auto termDay = [](int64_t n) {
        return DayFromEstimate(SolarTermEstimateTt(n), TermEstimateErrorDays, [n] { return TermDay(n); });
    };
    return BuildSpanOfDays(solsticeYear, newMoonDay, termDay, false);
}

// The computed months, and in the years of the official table its months.
Span BuildSpan(int32_t solsticeYear) {
    return WithOfficialMonths(BuildComputedSpan(solsticeYear), [](int64_t k) { return NewMoonLocked(k).Ut; });
}

std::shared_ptr<const Span> SpanLocked(int32_t solsticeYear) {
    if (const auto* known = TheCaches.Spans.Find(solsticeYear)) return *known;
    return TheCaches.Spans.Put(solsticeYear, std::make_shared<const Span>(BuildSpan(solsticeYear)));
}

// The Sun's apparent longitude is only estimated here: a term number near a
// day, which callers correct by the computed terms.
int64_t TermNumberNear(int64_t day) {
    const double longitude = SunLongitudeEstimate(JulianDayOfCivilMidnight(day) + 0.5);
    const double fromIpchun = std::fmod(std::fmod(longitude - 315.0, 360.0) + 360.0, 360.0);
    const int64_t index = static_cast<int64_t>(fromIpchun / 15.0) % 24;
    const Ymd date = CivilFromDays(day);
    // Sohan and Daehan (and the solstice before them) in January or February
    // belong to the solar year before.
    const int64_t year = date.Month <= 2 && index >= 20 ? date.Year - 1 : date.Year;
    return 24 * year + index;
}

// The least angular distance of the Moon from the Sun (new moon) or from the
// centre of the Earth's shadow (full moon) as it passes the syzygy, from its
// latitude there and the angle of its path, and the limit an eclipse needs
// at these distances, in degrees: for a partial solar eclipse the
// parallaxes' difference plus both semidiameters; for a penumbral lunar
// eclipse the penumbra's radius plus the Moon's semidiameter, the Earth's
// radius widened by 1/85 for its atmosphere (Danjon's rule, the library's
// shadow).
struct EclipseGeometry {
    double LeastDistance = 0;
    double Limit = 0;
};

EclipseGeometry GeometryOf(const Syzygy& s, bool full) {
    constexpr double KilometresPerAu = 149597870.7;
    const double moonKm = s.MoonDistance * KilometresPerAu;
    const double sunKm = s.SunDistance * KilometresPerAu;
    const double moonParallax = std::asin(6378.137 / moonKm) * Degrees;
    const double sunParallax = std::asin(6378.137 / sunKm) * Degrees;
    const double moonRadius = std::asin(1737.4 / moonKm) * Degrees;
    const double sunRadius = std::asin(696000.0 / sunKm) * Degrees;
    EclipseGeometry g;
    g.Limit = full ? (1 + 1.0 / 85) * moonParallax + sunParallax + sunRadius + moonRadius
                   : moonParallax - sunParallax + moonRadius + sunRadius;
    const double pathAngle = std::atan2(std::fabs(s.MoonLatitudeSpeed), std::fabs(s.RelativeSpeed));
    g.LeastDistance = std::fabs(s.MoonLatitude) * std::cos(pathAngle);
    return g;
}

// What the geometry leaves in doubt of an eclipse: 0.01 degree either side
// of the limit, for the approximations (the path taken as straight, the
// Earth as a sphere of its equatorial radius, the shadow's cone) and the
// library's details. Over -2999..2999 the library's eclipses and its
// syzygies without one part at 0.001 to 0.003 degree within the limit, for
// the Sun and the Moon alike.
constexpr double EclipseDoubt = 0.01;

// Whether the Moon may pass close enough for an eclipse: within the limit
// and the doubt.
bool CloseEnoughForEclipse(const Syzygy& s, bool full) {
    const EclipseGeometry g = GeometryOf(s, full);
    return g.LeastDistance < g.Limit + EclipseDoubt;
}

// Whether there is an eclipse beyond doubt: the Moon passes well within the
// limit.
bool SurelyEclipse(const Syzygy& s, bool full) {
    const EclipseGeometry g = GeometryOf(s, full);
    return g.LeastDistance < g.Limit - EclipseDoubt;
}

EclipseKind SolarKind(int32_t type) {
    if (type & SE_ECL_ANNULAR_TOTAL) return EclipseKind::Hybrid;
    if (type & SE_ECL_TOTAL) return EclipseKind::Total;
    if (type & SE_ECL_ANNULAR) return EclipseKind::Annular;
    return EclipseKind::Partial;
}

EclipseKind LunarKind(int32_t type) {
    if (type & SE_ECL_TOTAL) return EclipseKind::Total;
    if (type & SE_ECL_PARTIAL) return EclipseKind::Partial;
    return EclipseKind::Penumbral;
}

std::optional<Eclipse> EclipseLocked(int64_t lunation, bool full) {
    const int64_t key = 2 * lunation + (full ? 1 : 0);
    if (const auto* known = TheCaches.Eclipses.Find(key)) return *known;
    std::optional<Eclipse> result;
    if (EclipsePossible(lunation, full)) {
        const Syzygy s = full ? FullMoonLocked(lunation) : NewMoonLocked(lunation);
        if (CloseEnoughForEclipse(s, full)) {
            // The library's search finds the next eclipse after its start: a
            // day before the syzygy, its own eclipse comes first if it has one.
            const int32_t flag = EphemerisFlag(s.Ut);
            const FoundEclipse found = full ? NextLunarEclipse(s.Ut - 1, flag) : NextSolarEclipse(s.Ut - 1, flag);
            if (std::fabs(found.GreatestUt - s.Ut) < MaxEclipseOffsetDays) {
                result = Eclipse{full ? EclipseBody::Moon : EclipseBody::Sun,
                                 full ? LunarKind(found.Type) : SolarKind(found.Type),
                                 MakeInstant(found.GreatestUt)};
            }
        }
    }
    return TheCaches.Eclipses.Put(key, result);
}

}  // namespace

void ClearCachesLocked() {
    TheCaches.Clear();
    BumpEpoch();
}


std::shared_ptr<const Span> SpanOfSolsticeYear(int32_t solsticeYear) {
    const auto lock = Acquire();
    return SpanLocked(solsticeYear);
}

Span ComputedSpanForTesting(int32_t solsticeYear) {
    const auto lock = Acquire();
    return BuildComputedSpan(solsticeYear);
}

bool SpanDaysFromEstimates(int32_t solsticeYear) {
    return solsticeYear >= FirstSpanDaysFromEstimates && solsticeYear <= LastSpanDaysFromEstimates;
}

std::shared_ptr<const Span> SpanDaysOfSolsticeYear(int32_t solsticeYear) {
    const auto lock = Acquire();
    if (const auto* known = TheCaches.Spans.Find(solsticeYear)) return *known;
    if (!SpanDaysFromEstimates(solsticeYear)) return SpanLocked(solsticeYear);
    Span days = BuildSpanDaysFromEstimates(solsticeYear);
    // The first span from estimates (since the caches were last emptied)
    // has its first new moon computed on the ephemeris all the same: missing
    // or damaged files are reported for these years as for all others (and
    // its day is the span's first, as the estimates' margins make sure; the
    // tests compare every span of these years with the computed one). The
    // later spans are spared that new moon, a third of their cost.
    if (!TheCaches.EstimatedSpanChecked) {
        if (NewMoonDay(days.FirstLunation) != days.StartDay.front()) return SpanLocked(solsticeYear);
        TheCaches.EstimatedSpanChecked = true;
    }
    // In the table's years its months take the place of these, without the
    // instants of their new moons.
    return std::make_shared<const Span>(WithOfficialMonths(std::move(days), nullptr));
}

std::shared_ptr<const Span> SpanOfDay(int64_t day) {
    const auto lock = Acquire();
    // Month 11 begins on or after about 22 November (a new moon at most a
    // month before the solstice), so earlier days lie in the span of the
    // year before.
    const Ymd date = CivilFromDays(day);
    int32_t year = static_cast<int32_t>(date.Year) - 1;
    for (;;) {
        std::shared_ptr<const Span> span = SpanLocked(year);
        if (day < span->StartDay.front()) {
            --year;
        } else if (day >= span->EndDay()) {
            ++year;
        } else {
            return span;
        }
    }
}

Syzygy NewMoonOf(int64_t lunation) {
    const auto lock = Acquire();
    return NewMoonLocked(lunation);
}

Syzygy FullMoonOf(int64_t lunation) {
    const auto lock = Acquire();
    return FullMoonLocked(lunation);
}

PhaseValues PhaseOfLunation(int64_t lunation, bool full) {
    const auto lock = Acquire();
    Phase& phase = PhaseLocked(lunation, full);
    if (!phase.HasNodeDistance) {
        // The Moon's longitude counted from the ascending node, folded
        // towards the nearer node: above 90 it is counted from the
        // descending node, and above 270 from the ascending node again.
        const double jdUt = phase.At.Ut;
        double g = std::fmod(MoonLongitudeAt(jdUt) - MeanNodeLongitudeAt(jdUt), 360.0);
        if (g < 0) g += 360.0;
        if (g > 90) g -= 180;
        if (g > 90) g -= 180;
        phase.NodeDistance = g;
        phase.HasNodeDistance = true;
    }
    return {phase.At.Ut, phase.NodeDistance};
}

double SolarTermAt(int64_t termNumber) {
    const auto lock = Acquire();
    return TermLocked(termNumber);
}

double SunLongitudeAt(int64_t solarYear, double offset) {
    const auto lock = Acquire();
    return SunLongitudeUt(solarYear, offset);
}

int64_t FirstTermOnOrAfter(int64_t day) {
    const auto lock = Acquire();
    int64_t n = TermNumberNear(day);
    while (CivilDayOf(TermLocked(n)) >= day) --n;
    ++n;
    while (CivilDayOf(TermLocked(n)) < day) ++n;
    return n;
}

std::optional<Eclipse> EclipseAtSyzygy(int64_t lunation, bool full) {
    const auto lock = Acquire();
    return EclipseLocked(lunation, full);
}

bool BelowHorizonThroughout(double greatestUt, bool full, const dates::Place& where) {
    // The eclipsed body (the Sun at a new moon, the Moon at a full moon) far
    // enough below the horizon for the whole time any phase of the eclipse
    // lasts anywhere: no phase is seen, and the library's local search, which
    // would go on to some later eclipse, is spared. The margin covers the
    // sampling and the body's motion (HighestAltitudeAround), refraction at
    // the horizon (under 0.8 degree), the body's semidiameter (0.3) and the
    // dip of the horizon at the place's height (0.3 at 100 m, 1 at 1200 m);
    // a solar eclipse lasts under
    // six and a half hours from its first contact on the Earth to its last,
    // a lunar eclipse under six and a half from the Moon's entering the
    // penumbra to its leaving it.
    constexpr double Hours = 5;
    constexpr double Below = -7;
    return HighestAltitudeAround(full, greatestUt, Hours, where.Longitude, where.Latitude) < Below;
}

namespace {

// The library's local search gives the next eclipse of which some phase is
// visible at the place with the body above the horizon; it is this one if
// its local maximum is within hours of the global one.
FoundEclipse LibrarySearchLocked(double greatest, bool full, const dates::Place& where) {
    const int32_t flag = EphemerisFlag(greatest);
    return full ? NextLunarEclipseSeenFrom(greatest - 1, flag, where.Longitude, where.Latitude, where.Height)
                : NextSolarEclipseSeenFrom(greatest - 1, flag, where.Longitude, where.Latitude, where.Height);
}

bool SeenAs(const FoundEclipse& seen, double greatest) {
    return (seen.Type & SE_ECL_VISIBLE) != 0 && std::fabs(seen.GreatestUt - greatest) < 0.5;
}

// What the local searches found: from a start, the first eclipse of the body
// seen from Seoul. A search that passed over eclipses (those not seen) found
// the same for every start between its own and the eclipse it found, so an
// eclipse whose search would start there is known not to be seen, and the
// eclipse found known to be seen, without searching again; the long searches
// past unseen eclipses are the dearest part of a month's sheet. Only what a search found is kept (the last
// SearchesKept of each body, guarded by the library lock), so the answers
// are the searches' own whatever the order of the questions.
struct LocalSearch {
    double Start = 0;
    double Found = 0;  // greatest phase seen from Seoul
};
constexpr size_t SearchesKept = 64;
std::vector<LocalSearch> SearchesOf[2];  // [full]
uint64_t SearchesGeneration = 0;

// What an earlier search tells of an eclipse: nothing, or the answer its own
// search would give. A search from its own start (a day before its greatest
// phase), which lies between the earlier search's start and what that found,
// finds the same eclipse: not this one when it is more than a day later (not
// seen), this one when it is within hours of its greatest phase (seen, as
// SeenAs judges: within half a day, here with an hour to spare either way).
std::optional<bool> SeenByEarlierSearchLocked(double greatest, bool full) {
    std::vector<LocalSearch>& searches = SearchesOf[full ? 1 : 0];
    if (SearchesGeneration != CacheEpoch()) {
        SearchesOf[0].clear();
        SearchesOf[1].clear();
        SearchesGeneration = CacheEpoch();
    }
    const double start = greatest - 1;
    constexpr double Hour = 1.0 / 24;
    for (const LocalSearch& search : searches) {
        if (search.Start > start) continue;
        if (search.Found > greatest + 1) return false;
        if (std::fabs(search.Found - greatest) < 0.5 - Hour) return true;
    }
    return std::nullopt;
}

void KeepSearchLocked(double greatest, bool full, const FoundEclipse& seen) {
    if ((seen.Type & SE_ECL_VISIBLE) == 0 || seen.GreatestUt <= greatest - 1) return;
    std::vector<LocalSearch>& searches = SearchesOf[full ? 1 : 0];
    if (searches.size() >= SearchesKept) searches.erase(searches.begin());
    searches.push_back({greatest - 1, seen.GreatestUt});
}

bool LibrarySeesLocked(const Eclipse& eclipse, bool full, const dates::Place& where) {
    const double greatest = eclipse.Greatest.JulianDayUt;
    return SeenAs(LibrarySearchLocked(greatest, full, where), greatest);
}

// The civil day of a syzygy's eclipse (or none) as the library's search
// would give it, from the search's own criteria (JudgeEclipseAsLibrary):
// not settled where they leave a doubt. Their greatest phase comes within
// 0.005 s of the search's over -2999..2999, and in that time the magnitude
// they judge by moves by less than 2e-6 (the Moon crosses the Sun's disc or
// the penumbra at no more than 3e-4 of its width a second): a magnitude
// within MagnitudeDoubt of zero, or a greatest phase within GreatestDoubt
// of midnight, is left to the search itself.
struct SettledDay {
    bool Settled = false;
    std::optional<int64_t> Day;
};
constexpr double MagnitudeDoubt = 1e-4;
constexpr double GreatestDoubt = 1.0 / 86400;

SettledDay EclipseDayByLibraryCriteria(int64_t lunation, bool full, const Syzygy& s) {
    const LibraryEclipseJudgement judged = JudgeEclipseAsLibrary(lunation, full, EphemerisFlag(s.Ut));
    if (!judged.Looked) return {true, std::nullopt};  // the search passes over this syzygy
    if (!std::isfinite(judged.GreatestUt) || !std::isfinite(judged.Magnitude)) return {};
    // (An instant far from the syzygy would be another syzygy's; the search
    // has the last word there, as it would on a magnitude near zero.)
    if (std::fabs(judged.GreatestUt - s.Ut) > MaxEclipseOffsetDays / 2) return {};
    if (std::fabs(judged.Magnitude) < MagnitudeDoubt) return {};
    if (!judged.Eclipse) return {true, std::nullopt};
    const int64_t day = CivilDayOf(judged.GreatestUt);
    if (CivilDayOf(judged.GreatestUt - GreatestDoubt) != day || CivilDayOf(judged.GreatestUt + GreatestDoubt) != day)
        return {};
    return {true, day};
}

}  // namespace

int64_t PhaseDayOf(int64_t lunation, bool full) {
    const auto lock = Acquire();
    // The lunations of the years whose spans come from estimates (a month to
    // spare either side), where the estimates are checked against the
    // computed phases.
    static const int64_t first =
        LunationNear(JulianDayOfCivilMidnight(DaysFromCivil(FirstSpanDaysFromEstimates, 11, 1)));
    static const int64_t last = LunationNear(JulianDayOfCivilMidnight(DaysFromCivil(LastSpanDaysFromEstimates + 2, 2, 1)));
    const auto computed = [&] { return CivilDayOf(PhaseLocked(lunation, full).At.Ut); };
    if (lunation < first || lunation > last) return computed();
    return full ? DayFromEstimate(FullMoonEstimateTt(lunation), FullMoonEstimateErrorDays, computed)
                : DayFromEstimate(NewMoonEstimateTt(lunation), NewMoonEstimateErrorDays, computed);
}

std::optional<int64_t> EclipseDayAtSyzygy(int64_t lunation, bool full) {
    const auto lock = Acquire();
    const int64_t key = 2 * lunation + (full ? 1 : 0);
    if (const auto* known = TheCaches.EclipseDays.Find(key)) return *known;
    std::optional<int64_t> day;
    if (const auto* eclipse = TheCaches.Eclipses.Find(key)) {
        if (*eclipse) day = CivilDayOf((*eclipse)->Greatest.JulianDayUt);
        return TheCaches.EclipseDays.Put(key, day);
    }
    // A month's sheet marks the day of each eclipse and no more: where the
    // syzygy's geometry settles that there is one (or none), and the
    // greatest phase is surely on one civil day, the library's eclipse
    // search (a millisecond or so an eclipse) is spared. Along the Moon's
    // path, taken as straight near the syzygy, the least distance comes
    // -b b' / (b'^2 + v^2) days after it (b the latitude, b' its rate, v the
    // relative speed): over -2999..2999 within 0.15 minute of the library's
    // greatest phase (itself within 18 minutes of the syzygy). Two minutes
    // either side, more than ten times that, is room enough.
    constexpr double Margin = 2.0 / 1440;
    bool settled = !EclipsePossible(lunation, full);
    if (!settled) {
        const Syzygy s = full ? FullMoonLocked(lunation) : NewMoonLocked(lunation);
        const double rate = s.MoonLatitudeSpeed, speed = s.RelativeSpeed;
        const double greatest = s.Ut - s.MoonLatitude * rate / (rate * rate + speed * speed);
        if (!CloseEnoughForEclipse(s, full)) {
            settled = true;
        } else if (SurelyEclipse(s, full) && CivilDayOf(greatest - Margin) == CivilDayOf(greatest + Margin)) {
            settled = true;
            day = CivilDayOf(greatest);
        } else {
            // Near the limit or near midnight: the search's own criteria
            // decide, at a tenth of its cost.
            const SettledDay judged = EclipseDayByLibraryCriteria(lunation, full, s);
            settled = judged.Settled;
            day = judged.Day;
        }
    }
    if (!settled) {
        const std::optional<Eclipse> eclipse = EclipseLocked(lunation, full);
        if (eclipse) day = CivilDayOf(eclipse->Greatest.JulianDayUt);
    }
    return TheCaches.EclipseDays.Put(key, day);
}

namespace {

// Seoul's place, whose answers the caches and the record of searches keep:
// the place the sheets see eclipses from. Another place is asked afresh.
bool IsSeoul(const dates::Place& where) {
    return where.Longitude == dates::Seoul.Longitude && where.Latitude == dates::Seoul.Latitude &&
           where.Height == dates::Seoul.Height;
}

}  // namespace

bool SeenFrom(int64_t lunation, bool full, const dates::Place& where) {
    const auto lock = Acquire();
    const bool seoul = IsSeoul(where);
    const int64_t key = 2 * lunation + (full ? 1 : 0);
    if (seoul)
        if (const bool* known = TheCaches.Visibility.Find(key)) return *known;
    const std::optional<Eclipse> eclipse = EclipseLocked(lunation, full);
    bool visible = false;
    if (eclipse) {
        const double greatest = eclipse->Greatest.JulianDayUt;
        if (!BelowHorizonThroughout(greatest, full, where)) {
            if (const std::optional<bool> known = seoul ? SeenByEarlierSearchLocked(greatest, full) : std::nullopt) {
                visible = *known;
            } else {
                const FoundEclipse seen = LibrarySearchLocked(greatest, full, where);
                if (seoul) KeepSearchLocked(greatest, full, seen);
                visible = SeenAs(seen, greatest);
            }
        }
    }
    return seoul ? TheCaches.Visibility.Put(key, visible) : visible;
}

bool SeenByLibraryForTesting(int64_t lunation, bool full, const dates::Place& where) {
    const auto lock = Acquire();
    const std::optional<Eclipse> eclipse = EclipseLocked(lunation, full);
    return eclipse && LibrarySeesLocked(*eclipse, full, where);
}

}  // namespace velmaro::precise::detail
