// The public functions of the precise engine: validation, then answers from
// the spans, terms and phases of store.cpp.
#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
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

// A span's months in one cache line, for the conversions of dates: the
// civil days of its new moons (as days after the first), and each month's
// number, leap flag and year.
struct alignas(64) CompactSpan {
    int32_t SolsticeYear = INT32_MIN;  // none: an empty slot
    int32_t FirstDay = 0;        // civil day of the first new moon
    int32_t LaterYear = 0;       // the lunar year of months FirstOfLater on; earlier ones are of the year before
    int8_t Months = 0;
    int8_t FirstOfLater = 0;
    uint16_t LeapBits = 0;       // one bit a month
    int8_t Number[14] = {};
    // Days from FirstDay to each new moon, one more than months; the starts
    // past the end lie beyond every day, so that a day's month is the count
    // of starts on or before it.
    uint16_t Offset[16] = {};

    int32_t YearOf(int j) const { return j < FirstOfLater ? LaterYear - 1 : LaterYear; }
    int64_t StartDay(int j) const { return int64_t{FirstDay} + Offset[j]; }
    int64_t EndDay() const { return StartDay(Months); }
    bool Leap(int j) const { return (LeapBits >> j & 1u) != 0; }
    int Length(int j) const { return Offset[j + 1] - Offset[j]; }
    // The month that holds a day of the span: counted without branches, as
    // random days would mispredict a search.
    int MonthOf(int64_t day) const {
        const auto d = static_cast<uint16_t>(day - FirstDay);
        int j = -1;  // Offset[0] is 0
        for (int k = 0; k < 16; ++k) j += Offset[k] <= d ? 1 : 0;
        return j;
    }
};
static_assert(sizeof(CompactSpan) == 64);

// What lunar to civil conversion needs beside: the months of each number
// (index 1-12) and kind (index 1 leap), one bit a month of the span, and the
// civil dates of the new moons.
struct SpanNames {
    int64_t FirstLunation = 0;  // lunation number of the first month
    uint16_t Named[2][13] = {};
    CivilDate StartDate[14] = {};

    // The earliest month of the span numbered Month (leap or not) of a lunar
    // year, or -1.
    int MonthNamed(const CompactSpan& span, int32_t lunarYear, int16_t month, bool leap) const {
        if (month < 1 || month > 12) return -1;
        const uint32_t later = (1u << span.Months) - (1u << span.FirstOfLater);
        const uint32_t earlier = (1u << span.FirstOfLater) - 1;
        const uint32_t ofYear =
            lunarYear == span.LaterYear ? later : lunarYear == span.LaterYear - 1 ? earlier : 0;
        const uint32_t found = Named[leap ? 1 : 0][month] & ofYear;
        return found == 0 ? -1 : std::countr_zero(found);
    }
};

CompactSpan CompactOf(const Span& span) {
    CompactSpan c;
    c.SolsticeYear = span.SolsticeYear;
    c.FirstDay = static_cast<int32_t>(span.StartDay[0]);
    c.Months = static_cast<int8_t>(span.Months());
    c.LaterYear = span.Year.back();
    c.FirstOfLater = c.Months;
    for (int j = 0; j < span.Months(); ++j) {
        c.Number[j] = static_cast<int8_t>(span.Number[j]);
        if (span.Leap[j] != 0) c.LeapBits = static_cast<uint16_t>(c.LeapBits | 1u << j);
        if (span.Year[j] == c.LaterYear && c.FirstOfLater == c.Months) c.FirstOfLater = static_cast<int8_t>(j);
    }
    for (int j = 0; j < 16; ++j) {
        c.Offset[j] = j <= span.Months() ? static_cast<uint16_t>(span.StartDay[j] - span.StartDay[0]) : UINT16_MAX;
    }
    return c;
}

SpanNames NamesOf(const Span& span) {
    SpanNames n;
    n.FirstLunation = span.FirstLunation;
    for (int j = 0; j <= span.Months(); ++j) n.StartDate[j] = DateOfDay(span.StartDay[j]);
    for (int j = 0; j < span.Months(); ++j) {
        if (span.Number[j] >= 1 && span.Number[j] <= 12)
            n.Named[span.Leap[j] != 0 ? 1 : 0][span.Number[j]] |= static_cast<uint16_t>(1u << j);
    }
    return n;
}

// The spans this thread has used, by solstice year: a date's span is found
// without the lock, the shared cache and its bookkeeping once the thread has
// seen it. Slot y mod 256 holds the span of solstice year y (a direct-mapped
// table of 256 years, some 170 kB a thread at most), and beside it the
// span's compact form. Spans never change once built and each is computed
// from its own solstice, so the table only remembers; the epoch tells
// whether the caches were emptied since (a new ephemeris directory may give
// other values).
class SpanTable {
public:
    // The span of a solstice year.
    const Span& OfSolsticeYear(int32_t solsticeYear) { return Full(Slot(solsticeYear)); }

    // The same in compact form, with what lunar dates name.
    const CompactSpan& CompactOfSolsticeYear(int32_t solsticeYear, const SpanNames*& names) {
        const uint32_t slot = Slot(solsticeYear);
        names = &names_[slot];
        return compact_[slot];
    }

    // The span that holds a civil day of the range, in compact form.
    const CompactSpan& CompactHolding(int64_t day) { return compact_[SlotHolding(day)]; }

    // The same with what lunar dates name (and its first lunation).
    const CompactSpan& CompactHolding(int64_t day, const SpanNames*& names) {
        const uint32_t slot = SlotHolding(day);
        names = &names_[slot];
        return compact_[slot];
    }

    // The same in full.
    const Span& Holding(int64_t day) { return Full(SlotHolding(day)); }

private:
    static constexpr uint32_t Slots = 256;

    // The slot that holds a solstice year's span, filled if need be. A slot
    // is known to hold a span when its compact form names the year (an empty
    // slot names none), and only while the caches keep their epoch.
    uint32_t Slot(int32_t solsticeYear) {
        const uint32_t slot = static_cast<uint32_t>(solsticeYear) % Slots;
        if (compact_[slot].SolsticeYear == solsticeYear && CacheEpoch() == epoch_) [[likely]]
            return slot;
        return Fill(solsticeYear);
    }

    [[gnu::noinline]] uint32_t Fill(int32_t solsticeYear) {
        const uint64_t epoch = CacheEpoch();
        if (epoch != epoch_) {
            for (std::shared_ptr<const Span>& span : spans_) span.reset();
            compact_.fill(CompactSpan{});
            epoch_ = epoch;
        }
        const uint32_t slot = static_cast<uint32_t>(solsticeYear) % Slots;
        // The days first; the full span (the instants of its new moons) when
        // asked for.
        std::shared_ptr<const Span> span = SpanDaysOfSolsticeYear(solsticeYear);
        compact_[slot] = CompactOf(*span);
        names_[slot] = NamesOf(*span);
        spans_[slot] = span->NewMoonUt.empty() ? nullptr : std::move(span);
        return slot;
    }

    // The full span of a filled slot.
    const Span& Full(uint32_t slot) {
        if (!spans_[slot]) spans_[slot] = SpanOfSolsticeYear(compact_[slot].SolsticeYear);
        return *spans_[slot];
    }

    uint32_t SlotHolding(int64_t day) {
        // Month 11 begins on or after about 22 November (a new moon at most
        // a month before the solstice), so earlier days lie in the span of
        // the year before. The year is estimated from the mean year, a day
        // or so off at the turn of a year; the loop corrects it.
        int32_t year = static_cast<int32_t>(FloorDiv(day * 400, DaysPer400Years)) + 1970 - 1;
        for (;;) {
            const uint32_t slot = Slot(year);
            const CompactSpan& span = compact_[slot];
            if (day < span.FirstDay) {
                --year;
            } else if (day >= span.EndDay()) {
                ++year;
            } else {
                return slot;
            }
        }
    }

    std::array<CompactSpan, Slots> compact_;
    std::array<SpanNames, Slots> names_;
    std::array<std::shared_ptr<const Span>, Slots> spans_;
    uint64_t epoch_ = 0;
};
thread_local SpanTable ThisThread;

const Span& SpanHolding(int64_t day) { return ThisThread.Holding(day); }

// Moon phases and solar terms this thread has asked for, by their canonical
// keys (direct-mapped, a fixed number of slots): a month sheet asks for the
// same few dozen many times, and a look-up here takes no lock. Emptied with
// the caches, like the spans.
template <class Value, uint32_t Slots>
class ThreadMemo {
public:
    template <class Compute>
    Value Get(int64_t key, Compute&& compute) {
        const uint64_t epoch = CacheEpoch();
        if (!slots_ || epoch != epoch_) {
            slots_ = std::make_unique<Slot[]>(Slots);
            epoch_ = epoch;
        }
        Slot& slot = slots_[static_cast<uint64_t>(key) % Slots];
        if (!slot.Known || slot.Key != key) {
            slot.Held = compute();
            slot.Key = key;
            slot.Known = true;
        }
        return slot.Held;
    }

private:
    struct Slot {
        int64_t Key = 0;
        bool Known = false;
        Value Held{};
    };
    std::unique_ptr<Slot[]> slots_;
    uint64_t epoch_ = 0;
};
thread_local ThreadMemo<PhaseValues, 4096> ThisThreadsPhases;
thread_local ThreadMemo<double, 4096> ThisThreadsTerms;

thread_local ThreadMemo<int64_t, 1024> ThisThreadsFirstTerms;
thread_local ThreadMemo<int64_t, 4096> ThisThreadsPhaseDays;

// The first term on or after a civil day (a pure function of the day).
int64_t FirstTermFrom(int64_t day) {
    return ThisThreadsFirstTerms.Get(day, [day] { return FirstTermOnOrAfter(day); });
}

double TermUt(int64_t termNumber) {
    return ThisThreadsTerms.Get(termNumber, [termNumber] { return SolarTermAt(termNumber); });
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

// A new (full false) or full moon with the Moon's distance from its node,
// both kept with the lunation.
MoonPhase PhaseOf(int64_t lunation, bool full) {
    const PhaseValues phase =
        ThisThreadsPhases.Get(2 * lunation + (full ? 1 : 0), [=] { return PhaseOfLunation(lunation, full); });
    return {MakeInstant(phase.Ut), phase.NodeDistance};
}

int64_t ShownMinuteOfTerm(int64_t termNumber) { return MinuteOf(MakeInstant(TermUt(termNumber)).Shown); }

SolarTerm TermOf(int64_t termNumber, int64_t solarYear) {
    return {static_cast<int16_t>(termNumber - 24 * solarYear), MakeInstant(TermUt(termNumber))};
}

// A lunar date made in the registers it is returned in: the fields stored
// one by one and read back as those registers would stall the store buffer
// (some 30 cycles a date). The layout is checked here.
LunarDate PackedLunarDate(int32_t year, int16_t month, int16_t day, bool leap, bool big) {
    static_assert(std::endian::native == std::endian::little && sizeof(LunarDate) == 12 &&
                  offsetof(LunarDate, Year) == 0 && offsetof(LunarDate, Month) == 4 &&
                  offsetof(LunarDate, Day) == 6 && offsetof(LunarDate, Leap) == 8 &&
                  offsetof(LunarDate, BigMonth) == 9);
    struct [[gnu::packed]] Words {
        uint64_t Low;   // year, month, day
        uint32_t High;  // leap, big
    };
    static_assert(sizeof(Words) == sizeof(LunarDate));
    const Words words{static_cast<uint32_t>(year) | static_cast<uint64_t>(static_cast<uint16_t>(month)) << 32 |
                          static_cast<uint64_t>(static_cast<uint16_t>(day)) << 48,
                      static_cast<uint32_t>(leap ? 1 : 0) | static_cast<uint32_t>(big ? 1 : 0) << 8};
    return std::bit_cast<LunarDate>(words);
}

}  // namespace

int UtcOffsetMinutes(const CivilDate& Date) { return OffsetMinutesOfDay(CheckedDay(Date)); }

LunarDate SolarToLunar(const CivilDate& Date) {
    const int64_t day = CheckedDay(Date);
    const CompactSpan& span = ThisThread.CompactHolding(day);
    const int j = span.MonthOf(day);
    return PackedLunarDate(span.YearOf(j), span.Number[j], static_cast<int16_t>(day - span.StartDay(j) + 1),
                           span.Leap(j), span.Length(j) == 30);
}

LunarMonth LunarMonthOf(const CivilDate& Date) {
    const int64_t day = CheckedDay(Date);
    const Span& span = SpanHolding(day);
    return MonthOfSpan(span, MonthIndex(span, day));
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
        const Span& span = ThisThread.OfSolsticeYear(solsticeYear);
        for (int j = 0; j < span.Months(); ++j) {
            if (span.Year[j] == LunarYear) months.push_back(MonthOfSpan(span, j));
        }
    }
    return months;
}

std::optional<LunarMonthDays> LunarMonthNumbered(int32_t LunarYear, int16_t Month, bool Leap) {
    CheckLunarYear(LunarYear);
    // Months 11 and 12 of a lunar year (and a leap month after either) lie
    // in the span of its own solstice, the others in that of the solstice
    // before; both are searched, the likelier first.
    const int32_t likelier = Month >= 11 ? LunarYear : LunarYear - 1;
    for (const int32_t solsticeYear : {likelier, Month >= 11 ? LunarYear - 1 : LunarYear}) {
        const SpanNames* names = nullptr;
        const CompactSpan& span = ThisThread.CompactOfSolsticeYear(solsticeYear, names);
        const int j = names->MonthNamed(span, LunarYear, Month, Leap);
        if (j >= 0) return LunarMonthDays{names->StartDate[j], static_cast<int16_t>(span.Length(j))};
    }
    return std::nullopt;
}

Lunation LunationOfDate(const CivilDate& Date) {
    const int64_t day = CheckedDay(Date);
    // The lunation's number from the span's days alone: its phases are
    // computed from the number, without the span's other new moons.
    const SpanNames* names = nullptr;
    const CompactSpan& span = ThisThread.CompactHolding(day, names);
    const int64_t lunation = names->FirstLunation + span.MonthOf(day);
    return {PhaseOf(lunation, false), PhaseOf(lunation, true), PhaseOf(lunation + 1, false)};
}

LunationDays LunationDaysOfDate(const CivilDate& Date) {
    const int64_t day = CheckedDay(Date);
    // The lunation as LunationOfDate chooses it.
    const SpanNames* names = nullptr;
    const CompactSpan& span = ThisThread.CompactHolding(day, names);
    const int64_t lunation = names->FirstLunation + span.MonthOf(day);
    const auto dayOf = [](int64_t k, bool full) {
        return DateOfDay(ThisThreadsPhaseDays.Get(2 * k + (full ? 1 : 0), [=] { return PhaseDayOf(k, full); }));
    };
    return {dayOf(lunation, false), dayOf(lunation, true), dayOf(lunation + 1, false)};
}

std::vector<SolarTerm> SolarTermsBetween(const CivilDate& First, const CivilDate& Last) {
    const int64_t first = CheckedDay(First);
    const int64_t last = CheckedDay(Last);
    std::vector<SolarTerm> terms;
    if (last < first) return terms;
    for (int64_t n = FirstTermFrom(first);; ++n) {
        const double ut = TermUt(n);
        if (CivilDayOf(ut) > last) break;
        terms.push_back({static_cast<int16_t>(n - 24 * FloorDiv(n, 24)), MakeInstant(ut)});
    }
    return terms;
}

Instant SunAtLongitude(int32_t Year, double Longitude) {
    if (!(Longitude >= 0 && Longitude < 360)) throw std::invalid_argument("no solar longitude " + std::to_string(Longitude));
    CheckedDay({Year, 1, 1});
    CheckedDay({Year, 12, 31});
    // Solar year Year runs from its Ipchun in February to the next; a
    // longitude it reaches after the civil year's end is the previous solar
    // year's in January.
    const double offset = std::fmod(Longitude - 315.0 + 360.0, 360.0);
    for (const int64_t solarYear : {static_cast<int64_t>(Year), static_cast<int64_t>(Year) - 1}) {
        const Instant at = MakeInstant(SunLongitudeAt(solarYear, offset));
        if (at.Exact.Year == Year) return at;
    }
    throw RangeError("the Sun reaches no longitude " + std::to_string(Longitude) + " in " + std::to_string(Year));
}

SolarMonth SolarMonthAt(const CivilMinute& Minute) {
    const int64_t minute = CheckedMinute(Minute);
    // The latest even term whose shown minute is not after the minute.
    int64_t opening = FirstTermFrom(FloorDiv(minute, 1440));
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

namespace {

// The syzygies whose eclipse could fall on the civil days first..last, in
// time order: within MaxEclipseOffsetDays of them. Estimates (Terrestrial
// Time, off by up to a day of Delta T in antiquity) choose the lunations
// broadly, the computed syzygies exactly; only those close to a node are
// computed.
template <class Visit>
void ForSyzygiesNear(int64_t first, int64_t last, Visit&& visit) {
    const double from = JulianDayOfCivilMidnight(first) - MaxEclipseOffsetDays;
    const double to = JulianDayOfCivilMidnight(last + 1) + MaxEclipseOffsetDays;
    // (The mean phases, within EstimateFromMeanDays of the estimates, choose
    // the same lunations and more, without the estimates' sines.)
    constexpr double Wide = 2 + EstimateFromMeanDays;
    for (int64_t k = LunationNear(from - 2) - 1; MeanPhaseTt(k, false) < to + Wide; ++k) {
        for (const bool full : {false, true}) {
            const double mean = MeanPhaseTt(k, full);
            if (mean < from - Wide || mean > to + Wide || !EclipsePossible(k, full)) continue;
            const double syzygy = (full ? FullMoonOf(k) : NewMoonOf(k)).Ut;
            if (syzygy < from || syzygy >= to) continue;
            visit(k, full);
        }
    }
}

}  // namespace

std::vector<Eclipse> EclipsesBetween(const CivilDate& First, const CivilDate& Last) {
    const int64_t first = CheckedDay(First);
    const int64_t last = CheckedDay(Last);
    std::vector<Eclipse> eclipses;
    if (last < first) return eclipses;
    ForSyzygiesNear(first, last, [&](int64_t k, bool full) {
        const std::optional<Eclipse> eclipse = EclipseAtSyzygy(k, full);
        if (!eclipse) return;
        const int64_t day = CivilDayOf(eclipse->Greatest.JulianDayUt);
        if (day >= first && day <= last) eclipses.push_back(*eclipse);
    });
    return eclipses;
}

std::vector<EclipseDay> EclipseDaysBetween(const CivilDate& First, const CivilDate& Last) {
    const int64_t first = CheckedDay(First);
    const int64_t last = CheckedDay(Last);
    std::vector<EclipseDay> days;
    if (last < first) return days;
    ForSyzygiesNear(first, last, [&](int64_t k, bool full) {
        const std::optional<int64_t> day = EclipseDayAtSyzygy(k, full);
        if (day && *day >= first && *day <= last)
            days.push_back({full ? EclipseBody::Moon : EclipseBody::Sun, DateOfDay(*day)});
    });
    return days;
}

bool VisibleFrom(const Eclipse& Eclipse, const dates::Place& Where) {
    const double jd = Eclipse.Greatest.JulianDayUt;
    if (!std::isfinite(jd)) throw std::invalid_argument("not an eclipse: greatest eclipse is not a number");
    CheckedDay(DateOfDay(CivilDayOf(jd)));
    const bool full = Eclipse.Body == EclipseBody::Moon;
    for (int64_t k = LunationNear(jd) - 1; k <= LunationNear(jd) + 1; ++k) {
        const std::optional<velmaro::precise::Eclipse> found = EclipseAtSyzygy(k, full);
        if (found && *found == Eclipse) return SeenFrom(k, full, Where);
    }
    throw std::invalid_argument("not an eclipse the engine finds: greatest eclipse at JD " + std::to_string(jd));
}

void ClearCacheForTesting() {
    const auto lock = AcquireLibrary();
    ClearCachesLocked();
}

}  // namespace velmaro::precise
