// Velmaro precise calendar engine: the Korean lunisolar calendar by the rules
// of the official Korean tables, computed on the Swiss Ephemeris.
//
// Calendar. Civil dates are in ISO 8601's proleptic Gregorian calendar,
// extended without limit, with astronomical year numbers (a year 0, which is
// a leap year), as the Swiss Ephemeris counts them. Civil time is Universal Time plus 9
// hours from 1912-01-01 on and plus 8 hours before (UtcOffsetMinutes); the
// day 1911-12-31 is therefore 23 hours long.
//
// Astronomy. New and full moons are the instants when the apparent geocentric
// ecliptic longitudes of the Sun and the Moon (of date) are equal or 180
// degrees apart; solar terms are the instants when the Sun's apparent
// longitude is a multiple of 15 degrees. Instants are Julian days of Universal
// Time, with the library's Delta T. Between 1800-01-01 and 2400-01-01 (UT) the
// Swiss Ephemeris files are required; outside that span the library's
// analytical Moshier theory is used, whatever files are installed, so results
// do not depend on the installation.
//
// Lunisolar rules. A month begins on the civil day of its new moon. The month
// that contains the winter solstice (its civil date) is month 11. When 13
// months lie between one month 11 and the next, the first of them that
// contains no principal term (a term at a multiple of 30 degrees) is a leap
// month and repeats the number of the month before it. The lunar year is the
// civil year in which its month 1 begins.
//
// Official months. From lunar 1391-01-01 (1391-02-13; 1391-02-05 in the
// Julian calendar) to the last day of lunar 1899 (1900-01-30) the months are
// not computed but taken from the published table of the Korea Astronomy and
// Space Science Institute (first days, numbers, leap months, lengths), which
// follows the calendars then in use. New and full moons, solar terms and
// eclipses stay computed there, so an official month may begin a day before
// or after its computed new moon. Before 1391 the months are computed by the
// rules above: a modern reconstruction, not an official table.
//
// Range. Every function accepts civil years FirstYear to LastYear and throws
// RangeError outside. The bounds keep every instant a date needs inside the
// span where the Moshier theory is valid, Julian days 625000.5 to 2818000.5
// of Terrestrial Time (in this calendar -3001-02-02 to 3003-04-29). A date in
// January of FirstYear lies in a lunar year whose months go back to the
// winter solstice of FirstYear - 2 (November -3001, nine months inside); a
// date in December of LastYear needs the new moons up to January of
// LastYear + 2 (two years inside). -2999..2999 is the symmetric round range
// that fits.
//
// Errors. std::invalid_argument for a value that is no valid date or minute,
// RangeError for a date outside the range, EphemerisError when the ephemeris
// files are missing, unreadable or damaged or the library reports an error.
//
// Threads. Every function may be called from any thread at any time. All
// library calls are serialised by one lock, and each thread hands the library
// the ephemeris path itself (the library keeps its state per thread).
//
// Caching. Computed months, terms and moon phases are kept in bounded caches
// (some dozens of years); every value is computed from its own canonical
// start (the lunation number, the term's solar year and index), so results
// never depend on the order or history of queries. Each thread also keeps
// the months, terms and phases it has used in small tables of its own (256
// years of months, 4096 terms and phases), read without a lock.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "civil_date.h"
#include "place.h"

namespace velmaro::precise {

// The lowest and highest civil years accepted.
inline constexpr int32_t FirstYear = -2999;
inline constexpr int32_t LastYear = 2999;

// A date or year outside FirstYear..LastYear.
class RangeError : public std::out_of_range {
public:
    explicit RangeError(const std::string& what) : std::out_of_range(what) {}
};

// The ephemeris files are missing, unreadable or damaged, or the library
// failed; the message names the directory or file and the library's words.
class EphemerisError : public std::runtime_error {
public:
    explicit EphemerisError(const std::string& what) : std::runtime_error(what) {}
};

// ---------------------------------------------------------------------------
// Ephemeris

inline constexpr const char* DefaultEphemerisPath = "/usr/share/libswe/ephe";

// Uses the Swiss Ephemeris files sepl_18.se1 and semo_18.se1 (1800-2399) of
// Directory from now on and empties the caches when it is another directory
// than the one in use (the same one's files, checked again, give the same
// values). Checks that both files are there and readable, that each is the
// file Debian's swe-basic-data 4.0-20221111-2 publishes (its size and content
// hash, read whole on every call: other files, damaged or of another release,
// are refused as damaged), that no Delta T table lies beside them (the
// library would read it in place of its own) and that a probe calculation
// succeeds from them; throws EphemerisError otherwise and keeps the previous
// directory. While they are in use the files are watched (a look at their
// identities at most every millisecond, a new reading at most every second,
// before a computation that needs the library): a change that is not the
// published bytes empties the caches and makes that computation and every
// later one throw until the files are good again. Without a call, the first
// computation sets DefaultEphemerisPath the same way. The environment variable SE_EPHE_PATH,
// which the library would prefer, makes the check fail.
void SetEphemerisPath(const std::string& Directory);

// The directory in use (DefaultEphemerisPath before the first computation).
std::string EphemerisPath();

// The Swiss Ephemeris version, e.g. "2.10.03".
std::string LibraryVersion();

// ---------------------------------------------------------------------------
// Civil dates and instants

// The date vocabulary's dates (civil_date.h), in the calendar above.
using CivilDate = dates::CivilDate;
using CivilMinute = dates::CivilDateTime;

struct CivilSecond {
    int32_t Year = 0;
    int16_t Month = 0;
    int16_t Day = 0;
    int16_t Hour = 0;
    int16_t Minute = 0;
    int16_t Second = 0;  // 0-59
    friend bool operator==(const CivilSecond&, const CivilSecond&) = default;
    friend auto operator<=>(const CivilSecond&, const CivilSecond&) = default;
};

// An astronomical instant (new or full moon, solar term, greatest eclipse).
struct Instant {
    double JulianDayUt = 0;  // exact, Universal Time
    // Civil time truncated to the second; its date is the instant's civil date.
    CivilSecond Exact;
    // The minute shown: the nearest minute, except that the last 30 seconds of
    // a day show 23:59, so the shown date is always Exact's date.
    CivilMinute Shown;
    friend bool operator==(const Instant&, const Instant&) = default;
};

// Minutes from Universal Time to civil time on a date: 480 before 1912-01-01,
// 540 from then on.
int UtcOffsetMinutes(const CivilDate& Date);

// ---------------------------------------------------------------------------
// Lunisolar dates

struct LunarDate {
    int32_t Year = 0;     // lunar year, numbered like the civil year of its month 1
    int16_t Month = 0;    // 1-12
    int16_t Day = 0;      // 1-30, 1 on the civil date of the new moon (official months: the table's)
    bool Leap = false;    // a leap month repeats the number of the month before it
    bool BigMonth = false;  // 30 days (true) or 29
    friend bool operator==(const LunarDate&, const LunarDate&) = default;
};

LunarDate SolarToLunar(const CivilDate& Date);

struct LunarMonth {
    int32_t Year = 0;
    int16_t Month = 0;
    bool Leap = false;
    CivilDate FirstDay;   // the civil date of its new moon (official months: the table's)
    int16_t Length = 0;   // 29 or 30 days
    Instant NewMoon;
    friend bool operator==(const LunarMonth&, const LunarMonth&) = default;
};

// The lunar month that holds a civil date.
LunarMonth LunarMonthOf(const CivilDate& Date);

// The lunar years whose months come from the official table.
inline constexpr int32_t FirstOfficialLunarYear = 1391;
inline constexpr int32_t LastOfficialLunarYear = 1899;

// Whether the lunar month that holds a civil date is the official table's
// (true) or computed (false).
bool MonthIsOfficial(const CivilDate& Date);

// Every month of a lunar year in order, leap month included (for lunar to
// civil conversion). Accepts the lunar years FirstYear-1 to LastYear, all
// those an accepted date can have.
std::vector<LunarMonth> LunarMonthsOfYear(int32_t LunarYear);

// The civil days of one lunar month: the date of its new moon and its length.
struct LunarMonthDays {
    CivilDate FirstDay;
    int16_t Length = 0;  // 29 or 30 days
    friend bool operator==(const LunarMonthDays&, const LunarMonthDays&) = default;
};

// The month numbered Month (1-12; the leap month of that number when Leap)
// of a lunar year, or nothing when the year has no such month (every year
// has each plain month once; a leap month only some years). The same month
// as LunarMonthsOfYear gives, without the other months of the year (for
// lunar to civil conversion). Accepts the lunar years FirstYear-1 to LastYear.
std::optional<LunarMonthDays> LunarMonthNumbered(int32_t LunarYear, int16_t Month, bool Leap);

// ---------------------------------------------------------------------------
// Moon phases

struct MoonPhase {
    Instant At;
    // The Moon's apparent longitude minus the longitude of its mean ascending
    // node, folded towards the nearer node into (-90, 90] degrees: negative
    // while the Moon has not yet reached that node. Eclipses need it small.
    double NodeDistance = 0;
    friend bool operator==(const MoonPhase&, const MoonPhase&) = default;
};

// The lunation that holds a civil date: its new moon (the latest whose civil
// date is on or before the date), its full moon and the next new moon. In the
// official months it is the lunation of the date's month: its new moon may
// fall a day before or after the month's first day.
struct Lunation {
    MoonPhase New;
    MoonPhase Full;
    MoonPhase Next;
    friend bool operator==(const Lunation&, const Lunation&) = default;
};

Lunation LunationOfDate(const CivilDate& Date);

// The civil days of that lunation's new moon, full moon and next new moon:
// what a month's sheet needs of them, for less (in the years 1900-2300
// mostly from the phases' estimates, without the ephemeris).
struct LunationDays {
    CivilDate New;
    CivilDate Full;
    CivilDate Next;
    friend bool operator==(const LunationDays&, const LunationDays&) = default;
};
LunationDays LunationDaysOfDate(const CivilDate& Date);

// ---------------------------------------------------------------------------
// Solar terms and solar months
//
// Term index i (0-23) is apparent solar longitude (315 + 15 i) mod 360:
// 0 = Ipchun (315), 3 = Chunbun (0), 21 = Dongji (270, winter solstice),
// 23 = Daehan (300); 24 stands for the next solar year's Ipchun. Even indices
// open a solar month, odd ones are the principal terms. A solar year begins
// at its Ipchun and is numbered by that Ipchun's civil year. A term is in
// force from its shown minute on.

struct SolarTerm {
    int16_t Index = 0;  // 0-24
    Instant At;
    friend bool operator==(const SolarTerm&, const SolarTerm&) = default;
};

// The terms whose civil dates lie in First..Last (inclusive), in time order;
// empty when Last is before First.
std::vector<SolarTerm> SolarTermsBetween(const CivilDate& First, const CivilDate& Last);

// The instant in civil year Year at which the Sun's apparent longitude is
// Longitude degrees (0 <= Longitude < 360; the terms are the multiples of
// 15): 토왕용사 at 27, 117, 207 and 297. Throws std::invalid_argument for a
// longitude outside that range, RangeError for a year outside the range.
Instant SunAtLongitude(int32_t Year, double Longitude);

struct SolarMonth {
    int32_t SolarYear = 0;
    int16_t Month = 0;       // 0-11; month i is opened by term 2i
    SolarTerm Opening;       // the latest even term in force
    SolarTerm Middle;        // the principal term within the month
    SolarTerm NextOpening;   // index 24 after month 11
    friend bool operator==(const SolarMonth&, const SolarMonth&) = default;
};

// The solar month in force at a civil minute.
SolarMonth SolarMonthAt(const CivilMinute& Minute);

// ---------------------------------------------------------------------------
// Eclipses (from the library's eclipse searches)

enum class EclipseBody { Sun, Moon };
// Solar: Partial, Annular, Total, Hybrid. Lunar: Penumbral, Partial, Total.
// A non-central total or annular solar eclipse counts as Total or Annular.
enum class EclipseKind { Partial, Annular, Total, Hybrid, Penumbral };

struct Eclipse {
    EclipseBody Body = EclipseBody::Sun;
    EclipseKind Kind = EclipseKind::Partial;
    Instant Greatest;  // the instant of greatest eclipse
    friend bool operator==(const Eclipse&, const Eclipse&) = default;
};

// The eclipses whose greatest eclipse falls on a civil date in First..Last
// (inclusive), in time order; empty when Last is before First.
std::vector<Eclipse> EclipsesBetween(const CivilDate& First, const CivilDate& Last);

// The civil days of the same eclipses, by body, in time order: what a
// month's sheet marks. Mostly without the library's eclipse search, which
// EclipsesBetween needs for each eclipse's kind and instant: the syzygy's
// geometry settles most days.
struct EclipseDay {
    EclipseBody Body = EclipseBody::Sun;
    CivilDate Day;
    friend bool operator==(const EclipseDay&, const EclipseDay&) = default;
};
std::vector<EclipseDay> EclipseDaysBetween(const CivilDate& First, const CivilDate& Last);

// Whether some phase of the eclipse (penumbral phases included) can be seen
// from a place (its longitude, latitude and height) with the eclipsed body
// above the horizon. Costs further library searches the first time for an
// eclipse; the answers for Seoul (dates::Seoul, where the calendar's sheets
// see eclipses from) are remembered. Throws std::invalid_argument for an
// eclipse EclipsesBetween does not give.
bool VisibleFrom(const Eclipse& Eclipse, const dates::Place& Where);

// Empties every cache, so that the next queries compute from scratch (for
// measurements and tests; results do not change).
void ClearCacheForTesting();

}  // namespace velmaro::precise
