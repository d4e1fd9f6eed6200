// The precise model: the official Korean calendar on the Swiss Ephemeris
// (precise_calendar.h), in the engine's shapes. Times are the minutes the
// precise engine shows (the nearest minute, never past the instant's own
// day); the day and hour names are the engine's own, which depend on the
// date and the time of day alone, while the names of years and months follow
// the precise solar terms.
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calendar_model.h"
#include "lunar_months.h"
#include "official_holidays.h"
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

p::CivilDate CivilOf(int32_t Year, int16_t Month, int16_t Day) { return {Year, Month, Day}; }
p::CivilDate CivilOf(const Date& Day) { return {Day.Year, Day.Month, Day.Day}; }
Date DateOf(const p::CivilDate& Day) { return {Day.Year, Day.Month, Day.Day}; }

DateTime Shown(const p::Instant& At) {
    return {At.Shown.Year, At.Shown.Month, At.Shown.Day, At.Shown.Hour, At.Shown.Minute};
}

TermGroup GroupOf(const p::SolarTerm& Term) {
    const DateTime At = Shown(Term.At);
    return {Term.Index, At.Year, At.Month, At.Day, At.Hour, At.Minute};
}

const char* KindName(p::EclipseKind Kind) {
    switch (Kind) {
        case p::EclipseKind::Partial: return "partial";
        case p::EclipseKind::Annular: return "annular";
        case p::EclipseKind::Total: return "total";
        case p::EclipseKind::Hybrid: return "hybrid";
        case p::EclipseKind::Penumbral: break;
    }
    return "penumbral";
}

// The Korean names of the kinds: 개기 (total), 금환 (annular), 혼성 (hybrid:
// annular along part of its path, total along the rest), 부분 (partial),
// 반영 (penumbral: the moon in the earth's half-shadow only).
std::string KoreanName(const p::Eclipse& Eclipse) {
    const bool Sun = Eclipse.Body == p::EclipseBody::Sun;
    std::string Name;
    switch (Eclipse.Kind) {
        case p::EclipseKind::Partial: Name = "부분"; break;
        case p::EclipseKind::Annular: Name = "금환"; break;
        case p::EclipseKind::Total: Name = "개기"; break;
        case p::EclipseKind::Hybrid: Name = "혼성"; break;
        case p::EclipseKind::Penumbral: Name = "반영"; break;
    }
    return Name + (Sun ? "일식" : "월식");
}

EclipseReport ReportOf(const p::Eclipse& Eclipse) {
    return {Eclipse.Body == p::EclipseBody::Sun ? EclipseReport::Body::Sun : EclipseReport::Body::Moon,
            KindName(Eclipse.Kind), KoreanName(Eclipse), Shown(Eclipse.Greatest), p::VisibleFromSeoul(Eclipse)};
}

// The eclipses on the dates First to Last that lie within the precise years:
// a lunation at the edge of the years may begin or end outside them.
std::vector<p::Eclipse> EclipsesWithin(Date First, Date Last) {
    const Date Earliest{p::FirstYear, 1, 1};
    const Date Latest{p::LastYear, 12, 31};
    const auto Before = [](const Date& A, const Date& B) {
        return DaysBetween(A.Year, A.Month, A.Day, B.Year, B.Month, B.Day) < 0;
    };
    if (Before(First, Earliest)) First = Earliest;
    if (Before(Latest, Last)) Last = Latest;
    if (Before(Last, First)) return {};
    return p::EclipsesBetween(CivilOf(First), CivilOf(Last));
}

// The eclipses of the Gregorian month that holds Day. A sheet asks about
// each of its days in turn: the month's list is asked for once and kept for
// the thread's next question (it only remembers; the list of a month never
// changes).
const std::vector<p::Eclipse>& EclipsesOfMonth(const Date& Day) {
    thread_local Date Kept{0, 0, 0};
    thread_local std::vector<p::Eclipse> Eclipses;
    if (Kept.Year != Day.Year || Kept.Month != Day.Month || Kept.Day == 0) {
        Eclipses = p::EclipsesBetween(CivilOf(Day.Year, Day.Month, 1),
                                      CivilOf(Day.Year, Day.Month, DaysInMonth(Day.Year, Day.Month)));
        Kept = {Day.Year, Day.Month, 1};
    }
    return Eclipses;
}

bool AnyOn(const Date& Day, p::EclipseBody Body) {
    if (Day.Month < 1 || Day.Month > 12) throw std::invalid_argument("no month " + std::to_string(Day.Month));
    for (const p::Eclipse& Eclipse : EclipsesOfMonth(Day)) {
        if (Eclipse.Body == Body && Eclipse.Greatest.Shown.Day == Day.Day) return true;
    }
    return false;
}

class Precise final : public CalendarModel {
public:
    ModelKind Kind() const override { return ModelKind::Precise; }
    int32_t FirstYear() const override { return p::FirstYear; }
    int32_t LastYear() const override { return p::LastYear; }

    void SolarToLunar(int32_t Year, int16_t Month, int16_t Day, LunarDate& Result) const override {
        const p::LunarDate Lunar = Translated([&] { return p::SolarToLunar(CivilOf(Year, Month, Day)); });
        Result = {Lunar.Year, Lunar.Month, Lunar.Day, Lunar.Leap, Lunar.BigMonth};
    }

    void LunationOfDate(int32_t Year, int16_t Month, int16_t Day, Lunation& Result) const override {
        const p::Lunation Moon = Translated([&] { return p::LunationOfDate(CivilOf(Year, Month, Day)); });
        const DateTime New = Shown(Moon.New.At);
        const DateTime Full = Shown(Moon.Full.At);
        const DateTime Next = Shown(Moon.Next.At);
        Result = {New.Year,  New.Month,  New.Day,  New.Hour,  New.Minute,  Moon.New.NodeDistance,
                  Full.Year, Full.Month, Full.Day, Full.Hour, Full.Minute, Moon.Full.NodeDistance,
                  Next.Year, Next.Month, Next.Day, Next.Hour, Next.Minute, Moon.Next.NodeDistance};
    }

    // The year's name changes at the Ipchun instant and the month's at each
    // solar month's opening term, both by the precise terms.
    void GanzhiOfDate(int32_t Year, int16_t Month, int16_t Day, int16_t Hour, int16_t Minute,
                      Ganzhi& Result) const override {
        const p::SolarMonth Solar = Translated([&] { return p::SolarMonthAt({Year, Month, Day, Hour, Minute}); });
        velmaro::GanzhiOfDate(Year, Month, Day, Hour, Minute, Result);
        Result.YearCount = EpochYear - Solar.SolarYear;
        Result.YearIndex = SexagenaryYearIndex(Result.YearCount);
        Result.MonthIndex = SexagenaryMonthIndex(Result.YearIndex, Solar.Month);
    }

    void SolarTermsOfMonth(int32_t Year, int16_t Month, int16_t Day, int16_t Hour, int16_t Minute,
                           TermGroup& Opening, TermGroup& Middle, TermGroup& NextOpening) const override {
        const p::SolarMonth Solar = Translated([&] { return p::SolarMonthAt({Year, Month, Day, Hour, Minute}); });
        Opening = GroupOf(Solar.Opening);
        Middle = GroupOf(Solar.Middle);
        NextOpening = GroupOf(Solar.NextOpening);
    }

    // Real eclipses, on the civil date of their greatest phase; never the
    // "possible" marks of the classic hints.
    std::string SolarEclipseMark(const Date& Day, int, Extended) const override {
        return Translated([&] { return AnyOn(Day, p::EclipseBody::Sun); }) ? " 일식" : "";
    }
    std::string LunarEclipseMark(const Date& Day, bool, Extended) const override {
        return Translated([&] { return AnyOn(Day, p::EclipseBody::Moon); }) ? " 월식" : "";
    }

    // The eclipse of the new or full moon on the line: its kind, and whether
    // any part of it can be seen from Seoul. An eclipse's greatest phase lies
    // within minutes of its new or full moon.
    std::string EclipseWord(const Lunation& Moon, LunationPhase Phase) const override {
        DateTime At{Moon.PrevYear, Moon.PrevMonth, Moon.PrevDay, Moon.PrevHour, Moon.PrevMinute};
        p::EclipseBody Body = p::EclipseBody::Sun;
        if (Phase == LunationPhase::FullMoon) {
            At = {Moon.FullYear, Moon.FullMonth, Moon.FullDay, Moon.FullHour, Moon.FullMinute};
            Body = p::EclipseBody::Moon;
        } else if (Phase == LunationPhase::NextNewMoon) {
            At = {Moon.NextYear, Moon.NextMonth, Moon.NextDay, Moon.NextHour, Moon.NextMinute};
        }
        constexpr int64_t NearPhase = 6 * 60;  // minutes
        return Translated([&] {
            const Date Day{At.Year, At.Month, At.Day};
            for (const p::Eclipse& Eclipse : EclipsesWithin(AddDays(Day, -1), AddDays(Day, 1))) {
                const DateTime Greatest = Shown(Eclipse.Greatest);
                const int64_t Apart = MinutesBetween(Greatest.Year, Greatest.Month, Greatest.Day, Greatest.Hour,
                                                     Greatest.Minute, At.Year, At.Month, At.Day, At.Hour, At.Minute);
                if (Eclipse.Body != Body || Apart > NearPhase || Apart < -NearPhase) continue;
                return " " + KoreanName(Eclipse) +
                       (p::VisibleFromSeoul(Eclipse) ? " (서울에서 보임) " : " (서울에서 안 보임) ");
            }
            return std::string();
        });
    }

    std::vector<EclipseReport> EclipsesOfLunarMonth(const Lunation& Moon) const override {
        return Translated([&] {
            const Date First{Moon.PrevYear, Moon.PrevMonth, Moon.PrevDay};
            const Date Last = AddDays({Moon.NextYear, Moon.NextMonth, Moon.NextDay}, -1);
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
                Found.push_back({DateOf(Lunar->FirstDay), Lunar->Length});
            return Found;
        });
    }

    std::vector<std::string> HolidaysShown(const Date& Day) const override { return HolidayNames(Day); }

    std::string InformationNote() const override {
        return "정밀 계산 : 천문연 역법, 스위스 천체력(Swiss Ephemeris " + p::LibraryVersion() + ", AGPL-3.0), " +
               std::to_string(p::FirstYear) + "년~" + std::to_string(p::LastYear) + "년";
    }
};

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
    Translated([&] { p::SetEphemerisPath(Directory); });
}

std::string EphemerisLibraryVersion() { return p::LibraryVersion(); }

}  // namespace velmaro
