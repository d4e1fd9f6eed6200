// The calendar that the month sheet, the day texts, velmaro-cli and the
// window show, in one of two models behind one small interface:
//
//   classic  the engine's own theory (calendar_unit.h): solar terms at fixed
//            offsets from one reference instant, new and full moons from a
//            small analytical theory of the sun and moon, eclipses hinted by
//            the moon's distance from its node; years -327290 to 327400.
//   precise  the official Korean calendar's rules on the Swiss Ephemeris
//            (precise_calendar.h): real new moons, solar terms and eclipses,
//            civil time UTC+9 from 1912 and UTC+8 before; years -2999 to 2999.
//
// Everything that shows the calendar is written once, against CalendarModel;
// the operations keep the engine's names and result shapes, so the classic
// model is the engine itself, call for call. Dates and times are those of
// calendar_unit.h: the Gregorian calendar with a year 0 and common years at
// every 4000th, in the model's civil time, to the minute.
//
// Errors: a date outside the model's years throws ModelRangeError; missing or
// damaged data (the precise model's ephemeris files) throws ModelDataError;
// the classic engine's CalendarRangeError passes through unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calendar_unit.h"

namespace velmaro {

enum class ModelKind { Classic, Precise };

// "classic" or "precise": the names the command line, the JSON output and the
// settings use.
const char* ModelName(ModelKind Kind);
// The kind a name spells exactly as ModelName does; nothing for other text.
std::optional<ModelKind> ModelKindNamed(std::string_view Name);

// A date or year outside the years a model computes.
class ModelRangeError : public std::out_of_range {
public:
    explicit ModelRangeError(const std::string& What) : std::out_of_range(What) {}
};

// What a model needs is missing, unreadable or damaged.
class ModelDataError : public std::runtime_error {
public:
    explicit ModelDataError(const std::string& What) : std::runtime_error(What) {}
};

// A lunar month found by its number: the civil date of its new moon and its
// length in days.
struct LunarMonthSpan {
    Date FirstDay;
    int16_t Length = 0;  // 29 or 30
    friend bool operator==(const LunarMonthSpan&, const LunarMonthSpan&) = default;
};

// An eclipse, or an eclipse hint, of a lunar month.
struct EclipseReport {
    enum class Body { Sun, Moon };
    Body Of = Body::Sun;
    // "partial", "annular", "total", "hybrid", "penumbral"; "hint" for the
    // classic model, which only judges by the moon's distance from its node.
    std::string Kind;
    // The Korean name shown: 개기일식, 금환일식, 혼성일식, 부분일식, 개기월식,
    // 부분월식, 반영월식, or the hint's own word (일식, 일식가능, 월식, 월식가능).
    std::string Name;
    DateTime At;  // greatest eclipse; for a hint, the new or full moon
    std::optional<bool> VisibleInSeoul;  // known to the precise model only
};

// Which moon of a lunation a line of the day details is about.
enum class LunationPhase { NewMoon, FullMoon, NextNewMoon };

class CalendarModel {
public:
    virtual ~CalendarModel() = default;

    virtual ModelKind Kind() const = 0;
    const char* Name() const { return ModelName(Kind()); }

    // The civil years the model computes. Outside them the precise model
    // throws ModelRangeError; the classic engine computes on, as far as its
    // integer ranges reach.
    virtual int32_t FirstYear() const = 0;
    virtual int32_t LastYear() const = 0;

    // The engine's operations (calendar_unit.h) in the model's reckoning.
    // Node values are the moon's distance in longitude from the nearer node
    // of its orbit at the new or full moon, in degrees.
    virtual void SolarToLunar(int32_t Year, int16_t Month, int16_t Day, LunarDate& Result) const = 0;
    virtual void LunationOfDate(int32_t Year, int16_t Month, int16_t Day, Lunation& Result) const = 0;
    virtual void GanzhiOfDate(int32_t Year, int16_t Month, int16_t Day, int16_t Hour, int16_t Minute,
                              Ganzhi& Result) const = 0;
    virtual void SolarTermsOfMonth(int32_t Year, int16_t Month, int16_t Day, int16_t Hour, int16_t Minute,
                                   TermGroup& Opening, TermGroup& Middle, TermGroup& NextOpening) const = 0;

    // The marks a day's lunisolar line carries on the month sheet (" 일식",
    // " 월식", for the classic model also " 일식가능" and " 월식가능"), or
    // nothing. LunarDay, FullMoonDay and the node values are the day's as the
    // sheet counts them: the classic model marks the new moon's day by its
    // node value and the full moon's day by the full moon's; the precise
    // model marks the civil date of each eclipse's greatest phase.
    virtual std::string SolarEclipseMark(const Date& Day, int LunarDay, Extended PrevNode) const = 0;
    virtual std::string LunarEclipseMark(const Date& Day, bool FullMoonDay, Extended FullNode) const = 0;

    // The word the day details put before a moon's node value, with a blank
    // on each side (" 일식 ", " 개기일식 (서울에서 보임) "), or nothing.
    virtual std::string EclipseWord(const Lunation& Moon, LunationPhase Phase) const = 0;

    // The eclipses of the lunar month that begins with the lunation's new
    // moon, from the day of that new moon to the day before the next one's,
    // in time order.
    virtual std::vector<EclipseReport> EclipsesOfLunarMonth(const Lunation& Moon) const = 0;

    // Every lunar month numbered Month (leap or not) of lunar year LunarYear,
    // earliest first: normally one; none when the year has no such leap
    // month; for the classic model far from the present possibly two.
    virtual std::vector<LunarMonthSpan> LunarMonths(int32_t LunarYear, int16_t Month, bool Leap) const = 0;

    // The public holidays the sheet and the day details show on Day: the
    // precise model shows the official ones (official_holidays.h), with the
    // day number red like a Sunday's and a last line of the day details;
    // the classic model shows none.
    virtual std::vector<std::string> HolidaysShown(const Date& Day) const = 0;

    // A last line of the information text naming what the model computes on,
    // or nothing.
    virtual std::string InformationNote() const = 0;
};

// The two models. Both live for the whole run and may be used from any
// thread.
const CalendarModel& ClassicModel();
const CalendarModel& PreciseModel();
const CalendarModel& ModelOfKind(ModelKind Kind);

// The directory of the Swiss Ephemeris files: VELMARO_EPHEMERIS_PATH when it
// is set and not empty, else the Debian package's /usr/share/libswe/ephe.
std::string EphemerisDirectory();

// Points the precise model at the ephemeris files of Directory and checks
// them; throws ModelDataError naming the directory or file. The programs call
// it at start-up before they use the precise model.
void UseEphemeris(const std::string& Directory);

// "2.10.03": the version of the Swiss Ephemeris library.
std::string EphemerisLibraryVersion();

}  // namespace velmaro
