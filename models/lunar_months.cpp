#include "lunar_months.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "classic_lunation_cache.h"

namespace velmaro {
namespace {

// Negative when A is before B, 0 on the same day.
int32_t Compare(const Date& A, const Date& B) {
    return DaysBetween(A.Year, A.Month, A.Day, B.Year, B.Month, B.Day);
}

const Date& Later(const Date& A, const Date& B) { return Compare(A, B) >= 0 ? A : B; }
const Date& Earlier(const Date& A, const Date& B) { return Compare(A, B) <= 0 ? A : B; }

// Date of principal term Term of solar year SolarYear, to within a few days.
// A solar year is 525949 minutes, 0.16 (= 4/25) minutes longer than the
// calendar's mean year of 365.24225 days, so the solar terms come later in
// the calendar by 4 minutes every 25 years, about a day in 9000 years. The
// leap-year pattern keeps the true date within two days of this estimate.
// Stepping from a date in the same year keeps MinutesBefore cheap; the exact
// term from the reference instant would walk every year in between.
Date EstimateTermDate(int32_t SolarYear, int Term) {
    const int64_t drift = (int64_t{SolarYear} - EpochYear) * 4 / 25;
    const DateTime ipchun{SolarYear, EpochMonth, EpochDay, EpochHour, EpochMinute};
    const DateTime term = MinutesBefore(ipchun, -(drift + TermMinutes[Term]));
    return Date{term.Year, term.Month, term.Day};
}

// A lunation's first day and length, in the engine's dates.
struct EngineSpan {
    Date FirstDay;
    int16_t Length = 0;
};

struct LunationAt {
    LunarDate Lunar;  // every day of a lunation shares year, month and flags
    EngineSpan Span;
};

LunarMonthSpan SpanOf(const EngineSpan& Found) {
    return {{Found.FirstDay.Year, Found.FirstDay.Month, Found.FirstDay.Day}, Found.Length};
}

// The lunation holding a date: its first day lies LunarDay - 1 days back.
LunationAt LunationContaining(detail::SolarToLunarFunction Convert, const Date& Day) {
    LunationAt at;
    Convert(Day.Year, Day.Month, Day.Day, at.Lunar);
    at.Span.FirstDay = AddDays(Day, 1 - at.Lunar.LunarDay);
    at.Span.Length = at.Lunar.BigMonth ? 30 : 29;
    return at;
}

// Walks the lunations that begin from the one holding From up to To and
// keeps those numbered (Year, Month, Leap) that are not already in Found.
void CollectLunations(detail::SolarToLunarFunction Convert, const Date& From, const Date& To, int32_t Year,
                      int16_t Month, bool Leap, std::vector<LunarMonthSpan>& Found) {
    LunationAt at = LunationContaining(Convert, From);
    while (Compare(at.Span.FirstDay, To) <= 0) {
        const LunarDate& lunar = at.Lunar;
        if (lunar.LunarYear == Year && lunar.LunarMonth == Month && lunar.Leap == Leap &&
            std::find(Found.begin(), Found.end(), SpanOf(at.Span)) == Found.end())
            Found.push_back(SpanOf(at.Span));
        LunationAt next = LunationContaining(Convert, AddDays(at.Span.FirstDay, at.Span.Length));
        if (Compare(next.Span.FirstDay, at.Span.FirstDay) <= 0)
            throw std::logic_error("lunation walk did not advance past " + std::to_string(at.Span.FirstDay.Year) +
                                   "-" + std::to_string(at.Span.FirstDay.Month) + "-" +
                                   std::to_string(at.Span.FirstDay.Day));
        at = next;
    }
}

// The months found for each (year, month, leap), by thread: 4096 slots, all
// the months of 170 lunar years, each slot taken by the last query that fell
// there. The search is a pure function of the query, so what is remembered
// never depends on the order of the queries.
class FoundMonths {
public:
    // The key of the query whose months a slot holds (None while it holds
    // none), and those months.
    struct Slot {
        int64_t Key = None;
        std::vector<LunarMonthSpan> Months;
    };
    static int64_t KeyOf(int32_t Year, int16_t Month, bool Leap) {
        return (int64_t{Year} * 12 + (Month - 1)) * 2 + (Leap ? 1 : 0);
    }
    Slot& SlotOf(int64_t Key) { return slots_[static_cast<size_t>(Key) & (Slots - 1)]; }

private:
    static constexpr int64_t None = std::numeric_limits<int64_t>::min();
    static constexpr size_t Slots = 4096;
    std::array<Slot, Slots> slots_;
};

thread_local std::unique_ptr<FoundMonths> ThisThread;

void CheckQuery(int32_t Year, int16_t Month) {
    // The first accepted days (January of the first accepted year) lie in
    // the last lunar month of the year before.
    if (Year < FirstAcceptedYear - 1 || Year > LastAcceptedYear || Month < 1 || Month > 12)
        throw std::invalid_argument("lunar year or month out of range");
}

}  // namespace

namespace detail {

// A lunar month is numbered after the principal term 2 * Month - 1 that falls
// in it; a leap month, holding none, follows the month whose number it takes.
// The check against the preceding lunation may move a number one lunation
// on, so every lunation numbered Month begins between 29 days before an
// occurrence of that term and about two lunations after it. The lunar year is
// the year of the new moon's date, or the year before for a month 11 or 12
// that begins in the following January to March. Each occurrence of the term
// that could fall near those dates is searched around.
std::vector<LunarMonthSpan> FindLunarMonthsWith(SolarToLunarFunction Convert, int32_t Year, int16_t Month, bool Leap) {
    CheckQuery(Year, Month);
    const int term = 2 * Month - 1;
    const Date firstStart{Year, 1, 1};
    const Date lastStart{Month >= 11 ? Year + 1 : Year, 12, 31};

    std::vector<LunarMonthSpan> found;
    for (int32_t solarYear = Year - 1; solarYear <= Year + 1; ++solarYear) {
        const Date termDate = EstimateTermDate(solarYear, term);
        const Date from = Later(AddDays(termDate, -45), firstStart);
        const Date to = Earlier(AddDays(termDate, 75), lastStart);
        if (Compare(from, to) <= 0) CollectLunations(Convert, from, to, Year, Month, Leap, found);
    }
    std::sort(found.begin(), found.end(),
              [](const LunarMonthSpan& A, const LunarMonthSpan& B) { return A.FirstDay < B.FirstDay; });
    return found;
}

}  // namespace detail

std::vector<LunarMonthSpan> FindLunarMonths(int32_t Year, int16_t Month, bool Leap) {
    CheckQuery(Year, Month);
    if (!ThisThread) ThisThread = std::make_unique<FoundMonths>();
    const int64_t key = FoundMonths::KeyOf(Year, Month, Leap);
    FoundMonths::Slot& slot = ThisThread->SlotOf(key);
    if (slot.Key != key) {
        slot.Months = detail::FindLunarMonthsWith(classic::SolarToLunar, Year, Month, Leap);
        slot.Key = key;
    }
    return slot.Months;
}

}  // namespace velmaro
