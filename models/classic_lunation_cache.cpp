// The classic engine's searches of a lunation, remembered.
//
// A date's new moons come from two searches that start at the date's day
// count t0 (09:00 on the date) and step the elongation E: back by whole days
// while E > 13.5 (a step that wraps past 0/360 is taken back and ends the
// stage), then by hours and minutes; and forward by whole days while
// E < 346.5 (the same on wrapping), then by hours and minutes. After the day
// stage each search depends only on the day where that stage stopped. So for
// the days of one lunation (from the first whole day count after its
// conjunction to the last before the next, where E wraps) the elongation at
// those days decides, for each day, where each day stage stops: there are
// only one to three such days in each direction. Each distinct stop is
// searched once, by the engine's own searches, and each day of the lunation
// remembers which ones are its own. The full moon is searched from a day
// fixed by the new moon's date, and the new moon after a same-day new moon
// from the forward search's result: both are remembered with the lunation.
#include "classic_lunation_cache.h"

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <string>
#include <vector>

#include "lunation.h"

namespace velmaro::classic {
namespace {

using detail::FastSearches;
using detail::Sample;

// A lunation spans 29 or 30 whole day counts; a little room on top.
constexpr int MaxDays = 34;
// Each direction's day stage stops at one of at most three days: the one or
// two days after the conjunction with E <= 13.5 or the first day after it,
// and the one or two days before the next with E >= 346.5 or the last day.
constexpr int MaxStops = 3;
constexpr size_t Slots = 2048;

// Day count 21 (1996-01-21) is the first after the conjunction of
// 1996-01-20; lunation numbers count from there by the mean synodic month
// (360 degrees at the elongation's mean rate of 12.19074912 degrees a day).
constexpr double FirstDayOfLunationZero = 21;
constexpr double MeanSynodicMonth = 360 / 12.19074912;

struct Moon {
    DateTime At;
    Extended Node = 0;
};

// One remembered value and whether it is there yet.
struct Lazy {
    Moon Value;
    bool Known = false;
};

// The number, leap flag and lunar year of the month between two new moons:
// the lunisolar date takes them from the new moons alone (the solar terms
// of the first one's month, and the month before it), only the day from the
// date itself.
struct MonthName {
    int32_t Year = 0;
    int16_t Month = 0;
    bool Leap = false;
    bool Known = false;
};

struct Entry {
    int32_t FirstDay = 0;  // day count of the lunation's first day
    int32_t Days = 0;
    std::array<uint8_t, MaxDays> PrevOf{};  // per day: which backward stop
    std::array<uint8_t, MaxDays> NextOf{};  // per day: which forward stop
    // Per backward stop: the new moon found and the full moon after it.
    std::array<Moon, MaxStops> Prev{};
    std::array<Lazy, MaxStops> FullAfterPrev{};
    // Per forward stop: the new moon found, its day count, the new moon the
    // search after a same-day new moon finds and the full moon after it.
    std::array<Moon, MaxStops> Next{};
    std::array<Extended, MaxStops> NextT{};
    std::array<Lazy, MaxStops> Following{};
    std::array<Lazy, MaxStops> FullAfterNext{};
    // Per pair of stops, and per forward stop after a same-day new moon.
    std::array<MonthName, MaxStops * MaxStops + MaxStops> Names{};
};
static_assert(std::is_trivially_destructible_v<Entry>);

// The slots' lunation numbers, and their entries, which are only built when
// a lunation is put there: a short run touches little of the table.
class Table {
public:
    Table() : numbers_(Slots, None), entries_(static_cast<Entry*>(::operator new(Slots * sizeof(Entry)))) {}
    ~Table() { ::operator delete(entries_); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // The entry of a lunation, or null when its slot holds another.
    Entry* Find(int64_t number) {
        const size_t slot = SlotOf(number);
        return numbers_[slot] == number ? &entries_[slot] : nullptr;
    }

    // A fresh entry for a lunation, in place of what its slot held; the
    // number is set by Keep once the entry is complete.
    Entry& Fresh(int64_t number) {
        const size_t slot = SlotOf(number);
        numbers_[slot] = None;
        return *new (&entries_[slot]) Entry{};
    }
    void Keep(int64_t number) { numbers_[SlotOf(number)] = number; }

private:
    static constexpr int64_t None = std::numeric_limits<int64_t>::min();
    static size_t SlotOf(int64_t number) { return static_cast<size_t>(number) & (Slots - 1); }

    std::vector<int64_t> numbers_;
    Entry* entries_;
};

thread_local std::unique_ptr<Table> ThisThread;

Table& TheTable() {
    if (!ThisThread) ThisThread = std::make_unique<Table>();
    return *ThisThread;
}

int64_t NumberNear(int64_t day) {
    return static_cast<int64_t>(std::floor((static_cast<double>(day) - FirstDayOfLunationZero) / MeanSynodicMonth));
}

Moon MoonOf(const Sample& s) { return {detail::LocalTimeOfDayCount(s.t), FastSearches.NodeDistanceAt(s)}; }

Moon FullMoonAfter(const DateTime& NewMoon) {
    const Extended tf =
        static_cast<Extended>(DaysBetween(NewMoon.Year, NewMoon.Month, NewMoon.Day, 1995, 12, 31) + 12);
    return MoonOf(FastSearches.FullMoon(FastSearches.Evaluate(tf)));
}

// The lunation that holds day count t0, searched and remembered.
Entry& Fill(int64_t t0) {
    // The elongation at the whole days around t0, out to the wraps on both
    // sides (E grows by 10 to 14 degrees a day and wraps only at a
    // conjunction).
    const auto E = [](int64_t t) { return FastSearches.Evaluate(static_cast<Extended>(t)).E; };
    std::vector<Extended> before{E(t0)};  // t0, t0 - 1, ... down to the day before the first
    while (before.size() < 40) {
        const Extended e = E(t0 - static_cast<int64_t>(before.size()));
        const bool wrapped = e > before.back();
        before.push_back(e);
        if (wrapped) break;
    }
    std::vector<Extended> after{before.front()};  // t0, t0 + 1, ... up to the day after the last
    while (after.size() < 40) {
        const Extended e = E(t0 + static_cast<int64_t>(after.size()));
        const bool wrapped = e < after.back();
        after.push_back(e);
        if (wrapped) break;
    }
    const int64_t first = t0 - static_cast<int64_t>(before.size()) + 2;
    const int64_t last = t0 + static_cast<int64_t>(after.size()) - 2;
    const int days = static_cast<int>(last - first + 1);
    // e[i] is the elongation at day first - 1 + i.
    std::vector<Extended> e;
    for (size_t i = before.size(); i-- > 0;) e.push_back(before[i]);
    for (size_t i = 1; i < after.size(); ++i) e.push_back(after[i]);
    if (days < 1 || days > MaxDays || static_cast<int>(e.size()) != days + 2) {
        // Never for the accepted years; the engine answers then.
        throw CalendarRangeError("lunation of day count " + std::to_string(t0) + " has " + std::to_string(days) +
                                 " days");
    }

    const int64_t number = static_cast<int64_t>(
        std::floor((static_cast<double>(first) - FirstDayOfLunationZero) / MeanSynodicMonth + 0.5));
    Entry& entry = TheTable().Fresh(number);
    entry.FirstDay = static_cast<int32_t>(first);
    entry.Days = days;

    std::array<int64_t, MaxStops> prevStops{};
    std::array<int64_t, MaxStops> nextStops{};
    int prevCount = 0;
    int nextCount = 0;
    const auto indexOf = [](std::array<int64_t, MaxStops>& stops, int& count, int64_t stop) {
        for (int k = 0; k < count; ++k)
            if (stops[k] == stop) return k;
        if (count == MaxStops) throw CalendarRangeError("lunation with too many search stops");
        stops[count] = stop;
        return count++;
    };
    for (int d = 0; d < days; ++d) {
        // The day stages as the engine steps them, on the values at hand.
        int i = d + 1;  // index into e of day first + d
        while (e[i] > detail::PrevNewMoonDayLimit && !(e[i - 1] > e[i])) --i;
        entry.PrevOf[d] = static_cast<uint8_t>(indexOf(prevStops, prevCount, first - 1 + i));
        int j = d + 1;
        while (e[j] < detail::NextNewMoonDayLimit && !(e[j + 1] < e[j])) ++j;
        entry.NextOf[d] = static_cast<uint8_t>(indexOf(nextStops, nextCount, first - 1 + j));
    }
    // Each search from its stop day: there the day stage ends at once, and
    // the hour and minute stages run as from any day that stops there.
    for (int k = 0; k < prevCount; ++k) {
        entry.Prev[k] = MoonOf(FastSearches.PreviousNewMoon(FastSearches.Evaluate(static_cast<Extended>(prevStops[k]))));
    }
    for (int k = 0; k < nextCount; ++k) {
        const Sample next = FastSearches.NextNewMoon(FastSearches.Evaluate(static_cast<Extended>(nextStops[k])),
                                                     detail::NextNewMoonDayLimit);
        entry.Next[k] = MoonOf(next);
        entry.NextT[k] = next.t;
    }
    TheTable().Keep(number);
    return entry;
}

Entry& Holding(int64_t t0) {
    const int64_t near = NumberNear(t0);
    for (const int64_t number : {near, near + 1, near - 1}) {
        Entry* entry = TheTable().Find(number);
        if (entry != nullptr && t0 >= entry->FirstDay && t0 < entry->FirstDay + entry->Days) return *entry;
    }
    return Fill(t0);
}

// Whether the remembered lunations answer for a date: a real date of the
// accepted years (the engine counts day and month numbers past their ranges
// on, and compares them as given).
bool Remembered(int32_t Year, int16_t Month, int16_t Day) {
    return Year >= FirstAcceptedYear && Year <= LastAcceptedYear && Month >= 1 && Month <= 12 && Day >= 1 &&
           Day <= DaysInMonth(Year, Month);
}

void SetPrev(Lunation& r, const Moon& m) {
    r.PrevYear = m.At.Year, r.PrevMonth = m.At.Month, r.PrevDay = m.At.Day, r.PrevHour = m.At.Hour,
    r.PrevMinute = m.At.Minute, r.PrevNode = m.Node;
}
void SetFull(Lunation& r, const Moon& m) {
    r.FullYear = m.At.Year, r.FullMonth = m.At.Month, r.FullDay = m.At.Day, r.FullHour = m.At.Hour,
    r.FullMinute = m.At.Minute, r.FullNode = m.Node;
}
void SetNext(Lunation& r, const Moon& m) {
    r.NextYear = m.At.Year, r.NextMonth = m.At.Month, r.NextDay = m.At.Day, r.NextHour = m.At.Hour,
    r.NextMinute = m.At.Minute, r.NextNode = m.Node;
}

// The new moons of a real date of the accepted years, and the full moon
// when asked, as detail::NewMoonsOfDateWith and LunationOfDateWith give them;
// the slot of the month's name.
MonthName& Lookup(int32_t Year, int16_t Month, int16_t Day, Lunation& Result, bool WithFull) {
    const int64_t t0 = DaysBetween(Year, Month, Day, 1995, 12, 31);
    Entry& entry = Holding(t0);
    const int d = static_cast<int>(t0 - entry.FirstDay);
    const int p = entry.PrevOf[d];
    const int n = entry.NextOf[d];
    const Moon& next = entry.Next[n];
    // A new moon later on the date (after 09:00) begins the lunation that
    // holds the date (month and day compared, as the engine does).
    if (next.At.Month == Month && next.At.Day == Day) {
        Lazy& following = entry.Following[n];
        if (!following.Known) {
            following.Value = MoonOf(FastSearches.NextNewMoon(FastSearches.Evaluate(entry.NextT[n]),
                                                              detail::FollowingNewMoonDayLimit));
            following.Known = true;
        }
        SetPrev(Result, next);
        SetNext(Result, following.Value);
        if (WithFull) {
            Lazy& full = entry.FullAfterNext[n];
            if (!full.Known) full = {FullMoonAfter(next.At), true};
            SetFull(Result, full.Value);
        }
        return entry.Names[MaxStops * MaxStops + n];
    }
    SetPrev(Result, entry.Prev[p]);
    SetNext(Result, next);
    if (WithFull) {
        Lazy& full = entry.FullAfterPrev[p];
        if (!full.Known) full = {FullMoonAfter(entry.Prev[p].At), true};
        SetFull(Result, full.Value);
    }
    return entry.Names[MaxStops * p + n];
}

void NewMoonsOfDate(int32_t Year, int16_t Month, int16_t Day, Lunation& Result) {
    if (!Remembered(Year, Month, Day)) return detail::NewMoonsOfDate(Year, Month, Day, Result);
    Lookup(Year, Month, Day, Result, false);
}

}  // namespace

void LunationOfDate(int32_t Year, int16_t Month, int16_t Day, Lunation& Result) {
    if (!Remembered(Year, Month, Day)) return velmaro::LunationOfDate(Year, Month, Day, Result);
    Lookup(Year, Month, Day, Result, true);
}

void SolarToLunar(int32_t Year, int16_t Month, int16_t Day, LunarDate& Result) {
    if (!Remembered(Year, Month, Day)) return detail::SolarToLunarWith(NewMoonsOfDate, Year, Month, Day, Result);
    Lunation moons;
    MonthName& name = Lookup(Year, Month, Day, moons, false);
    if (!name.Known) {
        // The first date of these new moons takes the engine's whole way.
        detail::SolarToLunarWith(NewMoonsOfDate, Year, Month, Day, Result);
        name = {Result.LunarYear, Result.LunarMonth, Result.Leap, true};
        return;
    }
    // The day and the month's length as detail::SolarToLunarWith counts
    // them (a length other than 29 or 30 days would leave BigMonth as it was).
    Result.LunarDay = static_cast<int16_t>(DaysBetween(Year, Month, Day, moons.PrevYear, moons.PrevMonth, moons.PrevDay) + 1);
    const int32_t between =
        DaysBetween(moons.PrevYear, moons.PrevMonth, moons.PrevDay, moons.NextYear, moons.NextMonth, moons.NextDay);
    const int32_t length = between < 0 ? -between : between;
    if (length == 30) Result.BigMonth = true;
    if (length == 29) Result.BigMonth = false;
    Result.LunarMonth = name.Month;
    Result.Leap = name.Leap;
    Result.LunarYear = name.Year;
}

void ForgetLunations() { ThisThread.reset(); }

}  // namespace velmaro::classic
