// The public functions of the precise engine: validation, then answers from
// the spans, terms and phases of store.cpp.
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "civil_time.h"
#include "ephemeris.h"
#include "events.h"
#include "official_months.h"
#include "precise_calendar.h"
#include "store.h"

namespace velmaro::precise {
using namespace detail;

namespace {

// The span this thread used last: consecutive dates mostly share one, and it
// saves the lock. Spans never change once built; the epoch tells whether the
// caches were emptied since (a new ephemeris directory may give other values).
struct Shortcut {
    std::shared_ptr<const Span> Last;
    uint64_t Epoch = 0;
};
thread_local Shortcut ThisThread;

std::shared_ptr<const Span> SpanHolding(int64_t day) {
    const uint64_t epoch = CacheEpoch();
    if (ThisThread.Last && ThisThread.Epoch == epoch && day >= ThisThread.Last->StartDay.front() &&
        day < ThisThread.Last->EndDay()) {
        return ThisThread.Last;
    }
    std::shared_ptr<const Span> span = SpanOfDay(day);
    ThisThread.Last = span;
    ThisThread.Epoch = epoch;
    return span;
}

int MonthIndex(const Span& span, int64_t day) {
    return static_cast<int>(std::upper_bound(span.StartDay.begin(), span.StartDay.end(), day) -
                            span.StartDay.begin()) - 1;
}

LunarMonth MonthOfSpan(const Span& span, int j) {
    LunarMonth month;
    month.Year = span.Year[j];
    month.Month = span.Number[j];
    month.Leap = span.Leap[j] != 0;
    month.FirstDay = DateOfDay(span.StartDay[j]);
    month.Length = static_cast<int16_t>(span.StartDay[j + 1] - span.StartDay[j]);
    month.NewMoon = MakeInstant(span.NewMoonUt[j]);
    return month;
}

MoonPhase PhaseAt(double jdUt) { return {MakeInstant(jdUt), NodeDistanceAt(jdUt)}; }

int64_t ShownMinuteOfTerm(int64_t termNumber) { return MinuteOf(MakeInstant(SolarTermAt(termNumber)).Shown); }

SolarTerm TermOf(int64_t termNumber, int64_t solarYear) {
    return {static_cast<int16_t>(termNumber - 24 * solarYear), MakeInstant(SolarTermAt(termNumber))};
}

}  // namespace

int UtcOffsetMinutes(const CivilDate& Date) { return OffsetMinutesOfDay(CheckedDay(Date)); }

LunarDate SolarToLunar(const CivilDate& Date) {
    const int64_t day = CheckedDay(Date);
    const std::shared_ptr<const Span> span = SpanHolding(day);
    const int j = MonthIndex(*span, day);
    LunarDate result;
    result.Year = span->Year[j];
    result.Month = span->Number[j];
    result.Day = static_cast<int16_t>(day - span->StartDay[j] + 1);
    result.Leap = span->Leap[j] != 0;
    result.BigMonth = span->StartDay[j + 1] - span->StartDay[j] == 30;
    return result;
}

LunarMonth LunarMonthOf(const CivilDate& Date) {
    const int64_t day = CheckedDay(Date);
    const std::shared_ptr<const Span> span = SpanHolding(day);
    return MonthOfSpan(*span, MonthIndex(*span, day));
}

bool MonthIsOfficial(const CivilDate& Date) {
    static_assert(FirstOfficialLunarYear == FirstOfficialYear && LastOfficialLunarYear == LastOfficialYear);
    const int64_t day = CheckedDay(Date);
    return day >= OfficialFirstDay && day < OfficialEndDay;
}

std::vector<LunarMonth> LunarMonthsOfYear(int32_t LunarYear) {
    CheckLunarYear(LunarYear);
    // Months 1 to 10 (and a leap month among them) lie in the span of the
    // solstice before the year, months 11 and 12 in that of its own solstice.
    std::vector<LunarMonth> months;
    for (const int32_t solsticeYear : {LunarYear - 1, LunarYear}) {
        const std::shared_ptr<const Span> span = SpanOfSolsticeYear(solsticeYear);
        for (int j = 0; j < span->Months(); ++j) {
            if (span->Year[j] == LunarYear) months.push_back(MonthOfSpan(*span, j));
        }
    }
    return months;
}

Lunation LunationOfDate(const CivilDate& Date) {
    const int64_t day = CheckedDay(Date);
    const std::shared_ptr<const Span> span = SpanHolding(day);
    const int j = MonthIndex(*span, day);
    const int64_t lunation = span->FirstLunation + j;
    return {PhaseAt(span->NewMoonUt[j]), PhaseAt(FullMoonOf(lunation).Ut), PhaseAt(span->NewMoonUt[j + 1])};
}

std::vector<SolarTerm> SolarTermsBetween(const CivilDate& First, const CivilDate& Last) {
    const int64_t first = CheckedDay(First);
    const int64_t last = CheckedDay(Last);
    std::vector<SolarTerm> terms;
    if (last < first) return terms;
    for (int64_t n = FirstTermOnOrAfter(first);; ++n) {
        const double ut = SolarTermAt(n);
        if (CivilDayOf(ut) > last) break;
        terms.push_back({static_cast<int16_t>(n - 24 * FloorDiv(n, 24)), MakeInstant(ut)});
    }
    return terms;
}

SolarMonth SolarMonthAt(const CivilMinute& Minute) {
    const int64_t minute = CheckedMinute(Minute);
    // The latest even term whose shown minute is not after the minute.
    int64_t opening = FirstTermOnOrAfter(FloorDiv(minute, 1440));
    opening -= FloorDiv(opening, 2) * 2 == opening ? 0 : 1;
    while (ShownMinuteOfTerm(opening) > minute) opening -= 2;
    while (ShownMinuteOfTerm(opening + 2) <= minute) opening += 2;
    const int64_t solarYear = FloorDiv(opening, 24);
    SolarMonth result;
    result.SolarYear = static_cast<int32_t>(solarYear);
    result.Month = static_cast<int16_t>((opening - 24 * solarYear) / 2);
    result.Opening = TermOf(opening, solarYear);
    result.Middle = TermOf(opening + 1, solarYear);
    result.NextOpening = TermOf(opening + 2, solarYear);
    return result;
}

std::vector<Eclipse> EclipsesBetween(const CivilDate& First, const CivilDate& Last) {
    const int64_t first = CheckedDay(First);
    const int64_t last = CheckedDay(Last);
    std::vector<Eclipse> eclipses;
    if (last < first) return eclipses;
    // The syzygies whose eclipse could fall on the dates: within
    // MaxEclipseOffsetDays of them. Estimates (Terrestrial Time, off by up to
    // a day of Delta T in antiquity) choose the lunations broadly, the
    // computed syzygies exactly; only those close to a node are computed.
    const double from = JulianDayOfCivilMidnight(first) - MaxEclipseOffsetDays;
    const double to = JulianDayOfCivilMidnight(last + 1) + MaxEclipseOffsetDays;
    for (int64_t k = LunationNear(from - 2) - 1; NewMoonEstimateTt(k) < to + 2; ++k) {
        for (const bool full : {false, true}) {
            const double estimate = full ? FullMoonEstimateTt(k) : NewMoonEstimateTt(k);
            if (estimate < from - 2 || estimate > to + 2 || !EclipsePossible(k, full)) continue;
            const double syzygy = (full ? FullMoonOf(k) : NewMoonOf(k)).Ut;
            if (syzygy < from || syzygy >= to) continue;
            const std::optional<Eclipse> eclipse = EclipseAtSyzygy(k, full);
            if (!eclipse) continue;
            const int64_t day = CivilDayOf(eclipse->Greatest.JulianDayUt);
            if (day >= first && day <= last) eclipses.push_back(*eclipse);
        }
    }
    return eclipses;
}

bool VisibleFromSeoul(const Eclipse& Eclipse) {
    const double jd = Eclipse.Greatest.JulianDayUt;
    if (!std::isfinite(jd)) throw std::invalid_argument("not an eclipse: greatest eclipse is not a number");
    CheckedDay(DateOfDay(CivilDayOf(jd)));
    const bool full = Eclipse.Body == EclipseBody::Moon;
    for (int64_t k = LunationNear(jd) - 1; k <= LunationNear(jd) + 1; ++k) {
        const std::optional<velmaro::precise::Eclipse> found = EclipseAtSyzygy(k, full);
        if (found && *found == Eclipse) return SeenFromSeoul(k, full);
    }
    throw std::invalid_argument("not an eclipse the engine finds: greatest eclipse at JD " + std::to_string(jd));
}

void ClearCacheForTesting() {
    const auto lock = AcquireLibrary();
    ClearCachesLocked();
}

}  // namespace velmaro::precise
