#include "business_days.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "official_holidays.h"

namespace velmaro {
namespace {

constexpr size_t YearCount = LastHolidayYear - FirstHolidayYear + 1;
// The holiday years are named in ISO 8601's calendar, the official one's.
constexpr dates::Calendar Official = dates::Calendar::Gregorian;
int64_t SerialOf(const dates::CivilDate& Day) { return dates::SerialDayOf(Day, Official).Count; }
dates::CivilDate DateOfSerial(int64_t Serial) { return dates::DateOf(dates::SerialDay{Serial}, Official); }
constexpr size_t CalendarCount = 3;
constexpr int Sunday = 0;
constexpr int Saturday = 6;

std::string Show(const dates::CivilDate& Day) {
    char Text[32];
    std::snprintf(Text, sizeof Text, "%04d-%02d-%02d", static_cast<int>(Day.Year), static_cast<int>(Day.Month),
                  static_cast<int>(Day.Day));
    return Text;
}

std::string YearsText() {
    return "the holiday years " + std::to_string(FirstHolidayYear) + " to " + std::to_string(LastHolidayYear);
}

void CheckDate(const dates::CivilDate& Day) {
    if (!dates::IsValid(Day, Official)) throw HolidayRangeError(Show(Day) + " is not a date");
    if (!IsHolidayYear(Day.Year)) throw HolidayRangeError("date " + Show(Day) + " is outside " + YearsText());
}

// 근로자의 날 of a year before 노동절 took its place, if the law gave one.
std::optional<dates::CivilDate> WorkersDay(int32_t Year) {
    if (Year >= 1964 && Year <= 1993) return dates::CivilDate{Year, 3, 10};
    if (Year >= 1994 && Year <= 2025) return dates::CivilDate{Year, 5, 1};
    return std::nullopt;
}

bool ClosesOnWorkersDay(WorkCalendar Calendar) { return Calendar != WorkCalendar::Gov; }

}  // namespace

const std::vector<WorkCalendar>& WorkCalendars() {
    static const std::vector<WorkCalendar> All{WorkCalendar::Gov, WorkCalendar::Private, WorkCalendar::Krx};
    return All;
}

const char* WorkCalendarName(WorkCalendar Calendar) {
    switch (Calendar) {
        case WorkCalendar::Private: return "private";
        case WorkCalendar::Krx: return "krx";
        case WorkCalendar::Gov: break;
    }
    return "gov";
}

std::optional<WorkCalendar> WorkCalendarNamed(std::string_view Name) {
    for (const WorkCalendar Calendar : WorkCalendars())
        if (Name == WorkCalendarName(Calendar)) return Calendar;
    return std::nullopt;
}

// A year's days under one calendar: which are off, and how many business
// days come before each.
struct BusinessDays::YearDays {
    int64_t FirstSerial = 0;
    int32_t Length = 0;
    std::array<bool, 366> Off{};
    std::array<uint16_t, 367> Before{};  // business days before day index i of the year
    dates::CivilDate YearEnd{};          // the exchange's closing day (krx)

    int32_t Total() const { return Before[static_cast<size_t>(Length)]; }
    size_t IndexOf(const dates::CivilDate& Day) const { return static_cast<size_t>(SerialOf(Day) - FirstSerial); }
    dates::CivilDate DateAt(size_t Index) const { return DateOfSerial(FirstSerial + static_cast<int64_t>(Index)); }
    // The day index of the Ordinal-th (1-based) business day of the year.
    size_t Nth(int64_t Ordinal) const {
        const auto Found = std::lower_bound(Before.begin() + 1, Before.begin() + Length + 1, Ordinal);
        return static_cast<size_t>(Found - Before.begin()) - 1;
    }
};

// One slot a year and calendar, filled once and then read without a lock (as
// KoreanHolidays keeps its years).
struct BusinessDays::Cache {
    std::mutex Filling;
    std::array<std::atomic<bool>, YearCount * CalendarCount> Filled{};
    std::array<std::unique_ptr<YearDays>, YearCount * CalendarCount> Years;
};

BusinessDays::BusinessDays(const KoreanHolidays& Holidays)
    : holidays_(&Holidays), cache_(std::make_unique<Cache>()) {}

BusinessDays::~BusinessDays() = default;

const BusinessDays::YearDays& BusinessDays::Year(int32_t Year, WorkCalendar Calendar) const {
    if (!IsHolidayYear(Year)) throw HolidayRangeError("year " + std::to_string(Year) + " is outside " + YearsText());
    const size_t Slot = static_cast<size_t>(Year - FirstHolidayYear) * CalendarCount + static_cast<size_t>(Calendar);
    if (cache_->Filled[Slot].load(std::memory_order_acquire)) return *cache_->Years[Slot];

    auto Days = std::make_unique<YearDays>();
    Days->FirstSerial = SerialOf({Year, 1, 1});
    Days->Length = dates::IsLeapYear(Year, Official) ? 366 : 365;
    for (size_t I = 0; I < static_cast<size_t>(Days->Length); ++I) {
        const int Weekday = dates::WeekdayOf(dates::SerialDay{Days->FirstSerial + static_cast<int64_t>(I)});
        Days->Off[I] = Weekday == Saturday || Weekday == Sunday;
    }
    for (const Holiday& Day : holidays_->OfYear(Year)) Days->Off[Days->IndexOf({Day.Day.Year, Day.Day.Month, Day.Day.Day})] = true;
    if (ClosesOnWorkersDay(Calendar)) {
        if (const auto Workers = WorkersDay(Year)) Days->Off[Days->IndexOf(*Workers)] = true;
    }
    if (Calendar == WorkCalendar::Krx) {
        // 31 December, or the last trading day before it.
        size_t Index = static_cast<size_t>(Days->Length) - 1;
        while (Index > 0 && Days->Off[Index]) --Index;
        Days->Off[Index] = true;
        Days->YearEnd = Days->DateAt(Index);
    }
    for (size_t I = 0; I < static_cast<size_t>(Days->Length); ++I)
        Days->Before[I + 1] = static_cast<uint16_t>(Days->Before[I] + (Days->Off[I] ? 0 : 1));

    const std::lock_guard Lock(cache_->Filling);
    if (!cache_->Filled[Slot].load(std::memory_order_relaxed)) {
        cache_->Years[Slot] = std::move(Days);
        cache_->Filled[Slot].store(true, std::memory_order_release);
    }
    return *cache_->Years[Slot];
}

bool BusinessDays::IsBusinessDay(const dates::CivilDate& Day, WorkCalendar Calendar) const {
    CheckDate(Day);
    const YearDays& Days = Year(Day.Year, Calendar);
    return !Days.Off[Days.IndexOf(Day)];
}

std::vector<std::string> BusinessDays::ClosingNames(const dates::CivilDate& Day, WorkCalendar Calendar) const {
    CheckDate(Day);
    std::vector<std::string> Names;
    if (ClosesOnWorkersDay(Calendar) && WorkersDay(Day.Year) == Day) Names.emplace_back("근로자의 날");
    if (Calendar == WorkCalendar::Krx && Year(Day.Year, Calendar).YearEnd == Day) Names.emplace_back("연말 휴장일");
    return Names;
}

int64_t BusinessDays::Count(const dates::CivilDate& From, const dates::CivilDate& To, WorkCalendar Calendar) const {
    CheckDate(From);
    CheckDate(To);
    if (To < From) return -Count(To, From, Calendar);
    const YearDays& First = Year(From.Year, Calendar);
    const YearDays& Last = Year(To.Year, Calendar);
    int64_t Total = static_cast<int64_t>(Last.Before[Last.IndexOf(To) + 1]) - First.Before[First.IndexOf(From)];
    for (int32_t Y = From.Year; Y < To.Year; ++Y) Total += Year(Y, Calendar).Total();
    return Total;
}

dates::CivilDate BusinessDays::Add(const dates::CivilDate& From, int64_t N, WorkCalendar Calendar) const {
    CheckDate(From);
    const auto Beyond = [&] {
        return HolidayRangeError(std::to_string(N) + " business days from " + Show(From) + " lead outside " + YearsText());
    };
    int32_t Y = From.Year;
    const YearDays* Days = &Year(Y, Calendar);
    const size_t Index = Days->IndexOf(From);
    if (N == 0) {
        if (!Days->Off[Index]) return From;
        N = 1;
    }
    // The target as the Ordinal-th business day of year Y.
    int64_t Ordinal = N > 0 ? Days->Before[Index + 1] + N : Days->Before[Index] + N + 1;
    while (Ordinal > Days->Total()) {
        Ordinal -= Days->Total();
        if (!IsHolidayYear(++Y)) throw Beyond();
        Days = &Year(Y, Calendar);
    }
    while (Ordinal <= 0) {
        if (!IsHolidayYear(--Y)) throw Beyond();
        Days = &Year(Y, Calendar);
        Ordinal += Days->Total();
    }
    return Days->DateAt(Days->Nth(Ordinal));
}

std::vector<dates::CivilDate> BusinessDays::List(const dates::CivilDate& From, const dates::CivilDate& To,
                                                 WorkCalendar Calendar) const {
    CheckDate(From);
    CheckDate(To);
    std::vector<dates::CivilDate> Found;
    for (int64_t Serial = SerialOf(From); Serial <= SerialOf(To); ++Serial) {
        const dates::CivilDate Day = DateOfSerial(Serial);
        const YearDays& Days = Year(Day.Year, Calendar);
        if (!Days.Off[static_cast<size_t>(Serial - Days.FirstSerial)]) Found.push_back(Day);
    }
    return Found;
}

HolidaySummary BusinessDays::Summary(int32_t Y) const {
    const YearDays& Days = Year(Y, WorkCalendar::Gov);
    HolidaySummary Summary;
    Summary.Year = Y;
    for (const Holiday& Day : holidays_->OfYear(Y)) {
        ++Summary.Holidays;
        const int Weekday = WeekdayOf(Day.Day.Year, Day.Day.Month, Day.Day.Day);
        if (Weekday != Saturday && Weekday != Sunday) ++Summary.WeekdayHolidays;
    }
    Summary.DaysOff = Days.Length - Days.Total();

    // Whether the day of a serial number is off, as far as the holiday years go.
    const auto OffAt = [&](int64_t Serial) {
        const dates::CivilDate Day = DateOfSerial(Serial);
        if (!IsHolidayYear(Day.Year)) return false;
        const YearDays& Of = Year(Day.Year, WorkCalendar::Gov);
        return Of.Off[static_cast<size_t>(Serial - Of.FirstSerial)];
    };
    const int64_t End = Days.FirstSerial + Days.Length;
    for (int64_t Serial = Days.FirstSerial; Serial < End;) {
        if (!OffAt(Serial)) {
            ++Serial;
            continue;
        }
        int64_t First = Serial, Last = Serial;
        if (First == Days.FirstSerial)
            while (OffAt(First - 1)) --First;
        while (OffAt(Last + 1)) ++Last;
        if (Last - First + 1 >= 3)
            Summary.LongRuns.push_back({DateOfSerial(First), DateOfSerial(Last), static_cast<int32_t>(Last - First + 1)});
        Serial = Last + 1;
    }
    return Summary;
}

const BusinessDays& OfficialBusinessDays() {
    static const BusinessDays Days(OfficialHolidays());
    return Days;
}

}  // namespace velmaro
