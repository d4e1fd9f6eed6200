#include "civil_time.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace velmaro::precise::detail {
namespace {

std::string DateText(int64_t year, int month, int day) {
    return std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

std::string RangeText() {
    return "the supported years " + std::to_string(FirstYear) + " to " + std::to_string(LastYear);
}

bool IsDate(int64_t year, int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// The civil day of an instant and the seconds since its 00:00.
struct CivilSeconds {
    int64_t Day;
    double OfDay;  // 0 <= OfDay < 86400
};

CivilSeconds AtOffset(double utSeconds, double offsetSeconds) {
    const double seconds = utSeconds + offsetSeconds;
    int64_t day = static_cast<int64_t>(std::floor(seconds / 86400.0));
    double ofDay = seconds - static_cast<double>(day) * 86400.0;
    // The division may round across midnight; the remainder decides.
    if (ofDay < 0) {
        --day;
        ofDay += 86400.0;
        if (ofDay >= 86400.0) ofDay = std::nextafter(86400.0, 0.0);
    } else if (ofDay >= 86400.0) {
        ++day;
        ofDay -= 86400.0;
    }
    return {day, ofDay};
}

CivilSeconds ToCivil(double jdUt) {
    const double utSeconds = (jdUt - JulianDayOfDayZero) * 86400.0;
    // Civil time switched from UTC+8 to UTC+9 at 1912-01-01 00:00 UTC+9, so
    // an instant belongs to UTC+9 when that reading gives 1912 or later.
    const CivilSeconds utc9 = AtOffset(utSeconds, 9 * 3600.0);
    return utc9.Day >= FirstDayOfUtc9 ? utc9 : AtOffset(utSeconds, 8 * 3600.0);
}

}  // namespace

void RefuseDay(const CivilDate& date) {
    if (!IsDate(date.Year, date.Month, date.Day)) {
        throw std::invalid_argument("not a date: " + DateText(date.Year, date.Month, date.Day));
    }
    throw RangeError("date " + DateText(date.Year, date.Month, date.Day) + " is outside " + RangeText());
}

int64_t CheckedMinute(const CivilMinute& minute) {
    if (!IsDate(minute.Year, minute.Month, minute.Day) || minute.Hour < 0 || minute.Hour > 23 ||
        minute.Minute < 0 || minute.Minute > 59) {
        throw std::invalid_argument("not a date and time: " + DateText(minute.Year, minute.Month, minute.Day) +
                                    " " + std::to_string(minute.Hour) + ":" + std::to_string(minute.Minute));
    }
    const int64_t day = CheckedDay({minute.Year, minute.Month, minute.Day});
    return day * 1440 + minute.Hour * 60 + minute.Minute;
}

void CheckLunarYear(int32_t year) {
    if (year < FirstYear - 1 || year > LastYear) {
        throw RangeError("lunar year " + std::to_string(year) + " is outside the supported lunar years " +
                         std::to_string(FirstYear - 1) + " to " + std::to_string(LastYear));
    }
}

CivilDate DateOfDay(int64_t day) {
    const Ymd ymd = CivilFromDays(day);
    return {static_cast<int32_t>(ymd.Year), static_cast<int16_t>(ymd.Month), static_cast<int16_t>(ymd.Day)};
}

int64_t CivilDayOf(double jdUt) { return ToCivil(jdUt).Day; }

Instant MakeInstant(double jdUt) {
    const CivilSeconds civil = ToCivil(jdUt);
    const CivilDate date = DateOfDay(civil.Day);
    const double ofDay = civil.OfDay;
    const int whole = static_cast<int>(std::floor(ofDay));
    // The nearest minute, but the last 30 seconds of a day stay on its 23:59
    // so that the shown minute never moves to the next date.
    const int shown = ofDay >= 86370.0 ? 1439 : static_cast<int>(std::floor((ofDay + 30.0) / 60.0));
    Instant result;
    result.JulianDayUt = jdUt;
    result.Exact = {date.Year,
                    date.Month,
                    date.Day,
                    static_cast<int16_t>(whole / 3600),
                    static_cast<int16_t>(whole / 60 % 60),
                    static_cast<int16_t>(whole % 60)};
    result.Shown = {date.Year, date.Month, date.Day, static_cast<int16_t>(shown / 60),
                    static_cast<int16_t>(shown % 60)};
    return result;
}

}  // namespace velmaro::precise::detail
