#include "precise_sky.h"

#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "civil_time.h"
#include "ephemeris.h"
#include "events.h"
#include "store.h"

namespace velmaro::precise {
namespace {

using namespace detail;

// The first and the end instant of the range, UT.
double RangeFirstUt() { return JulianDayOfCivilMidnight(FirstDay); }
double RangeEndUt() { return JulianDayOfCivilMidnight(LastDay + 1); }

void CheckInstant(double jdUt) {
    if (!(jdUt >= RangeFirstUt() && jdUt < RangeEndUt()))
        throw RangeError("instant JD " + std::to_string(jdUt) + " (UT) is outside the supported years " +
                         std::to_string(FirstYear) + " to " + std::to_string(LastYear));
}

// KASI's horizon: 34' of refraction, and for the Sun's centre its 16'.
constexpr double Refraction = 34.0 / 60;
constexpr double SunSemidiameter = 16.0 / 60;
// The dip of the sea horizon seen from a height, with the terrestrial
// refraction of the standard atmosphere: 1.76' per square root of a metre.
double Dip(double height) { return 1.76 / 60 * std::sqrt(height); }

struct EventRule {
    bool Moon;
    int32_t Event;
    int32_t Flags;
    double Altitude;  // before the dip; transits take none
    bool Dips;
};

constexpr int32_t Centre = SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION;
constexpr int32_t UpperLimb = SE_BIT_NO_REFRACTION;

// In SkyEvent's order.
constexpr EventRule Rules[SkyEventCount] = {
    {false, SE_CALC_RISE, Centre, -(Refraction + SunSemidiameter), true},
    {false, SE_CALC_MTRANSIT, 0, 0, false},
    {false, SE_CALC_SET, Centre, -(Refraction + SunSemidiameter), true},
    {false, SE_CALC_RISE, Centre, -6, false},
    {false, SE_CALC_SET, Centre, -6, false},
    {false, SE_CALC_RISE, Centre, -12, false},
    {false, SE_CALC_SET, Centre, -12, false},
    {false, SE_CALC_RISE, Centre, -18, false},
    {false, SE_CALC_SET, Centre, -18, false},
    {true, SE_CALC_RISE, UpperLimb, -Refraction, true},
    {true, SE_CALC_MTRANSIT, 0, 0, false},
    {true, SE_CALC_SET, UpperLimb, -Refraction, true},
};

}  // namespace

std::vector<QuarterMoon> MoonQuartersBetween(const CivilDate& First, const CivilDate& Last) {
    const int64_t first = CheckedDay(First);
    const int64_t last = CheckedDay(Last);
    std::vector<QuarterMoon> found;
    if (last < first) return found;
    const int64_t from = LunationNear(JulianDayOfCivilMidnight(first)) - 1;
    const int64_t to = LunationNear(JulianDayOfCivilMidnight(last + 1)) + 1;
    for (int64_t k = from; k <= to; ++k) {
        const double first_quarter = [&] {
            const auto lock = AcquireLibrary();
            return QuarterMoonUt(k, false);
        }();
        const double last_quarter = [&] {
            const auto lock = AcquireLibrary();
            return QuarterMoonUt(k, true);
        }();
        const std::pair<MoonQuarter, double> phases[4] = {
            {MoonQuarter::New, PhaseOfLunation(k, false).Ut},
            {MoonQuarter::FirstQuarter, first_quarter},
            {MoonQuarter::Full, PhaseOfLunation(k, true).Ut},
            {MoonQuarter::LastQuarter, last_quarter},
        };
        for (const auto& [quarter, ut] : phases) {
            const int64_t day = CivilDayOf(ut);
            if (day >= first && day <= last) found.push_back({quarter, MakeInstant(ut)});
        }
    }
    return found;
}

double MoonAgeAt(double JulianDayUt) {
    CheckInstant(JulianDayUt);
    int64_t k = LunationNear(JulianDayUt);
    double newMoon = PhaseOfLunation(k, false).Ut;
    while (newMoon > JulianDayUt) newMoon = PhaseOfLunation(--k, false).Ut;
    for (double next = PhaseOfLunation(k + 1, false).Ut; next <= JulianDayUt;
         next = PhaseOfLunation(++k + 1, false).Ut)
        newMoon = next;
    return JulianDayUt - newMoon;
}

double MoonAgeInstantOf(const CivilDate& Date) { return JulianDayOfDayZero + static_cast<double>(CheckedDay(Date)) + 0.5; }

namespace {

void CheckPlace(const Observer& Place, double FromUt, double ToUt) {
    if (!(Place.Longitude >= -180 && Place.Longitude <= 180))
        throw std::invalid_argument("longitude " + std::to_string(Place.Longitude) + " is outside -180..180");
    if (!(Place.Latitude >= -90 && Place.Latitude <= 90))
        throw std::invalid_argument("latitude " + std::to_string(Place.Latitude) + " is outside -90..90");
    if (!(Place.Height >= 0 && Place.Height <= 10000))
        throw std::invalid_argument("height " + std::to_string(Place.Height) + " m is outside 0..10000");
    if (!(ToUt >= FromUt && ToUt - FromUt <= 2))
        throw std::invalid_argument("an interval of at most two days is needed");
    CheckInstant(FromUt);
    CheckInstant(ToUt - 1e-9);
}

constexpr double Radians = 3.14159265358979323846 / 180;
constexpr double SiderealRate = 360.98564736629;  // degrees a day
constexpr double MoonRadiusAu = 1737.4 / 149597870.7;
constexpr int MaxSamples = 24;

double Wrap180(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// A body's topocentric place over the interval, sampled at equal steps
// from a little before its start to a little after its end and read
// between the samples by Lagrange's polynomial through all of them. The
// samples lie at fixed offsets from the interval's start: a day's values
// come from that day alone.
class Track {
public:
    Track(bool moon, const Observer& place, double fromUt, double toUt) {
        // The Sun's place bends little in a day: samples 0.4 day apart
        // give it to well under an arcsecond; the Moon's, 0.25 day apart,
        // to about one.
        const double margin = 0.1;
        const double span = toUt - fromUt + 2 * margin;
        const double wanted = moon ? 0.125 : 0.4;
        count_ = std::min(MaxSamples, 1 + static_cast<int>(std::ceil(span / wanted)));
        first_ = fromUt - margin;
        step_ = span / (count_ - 1);
        for (int i = 0; i < count_; ++i) {
            const Position p = TopocentricEquatorialAt(moon, first_ + step_ * i, place.Longitude,
                                                       place.Latitude, place.Height);
            ra_[i] = i == 0 ? p.Longitude : ra_[i - 1] + Wrap180(p.Longitude - ra_[i - 1]);
            dec_[i] = p.Latitude;
            distance_[i] = p.Distance;
        }
        for (int i = 0; i < count_; ++i) {
            double w = 1;
            for (int j = 0; j < count_; ++j)
                if (j != i) w *= static_cast<double>(i - j);
            weight_[i] = 1 / w;
        }
    }

    struct Place {
        double RightAscension, Declination, Distance;
    };
    Place At(double jdUt) const {
        const double x = (jdUt - first_) / step_;
        // The barycentric form of Lagrange's polynomial at x.
        double ra = 0, dec = 0, distance = 0, sum = 0;
        for (int i = 0; i < count_; ++i) {
            const double d = x - i;
            if (d == 0) return {ra_[i], dec_[i], distance_[i]};
            const double w = weight_[i] / d;
            ra += w * ra_[i];
            dec += w * dec_[i];
            distance += w * distance_[i];
            sum += w;
        }
        return {ra / sum, dec / sum, distance / sum};
    }

private:
    int count_ = 0;
    double first_ = 0, step_ = 0;
    double ra_[MaxSamples] = {}, dec_[MaxSamples] = {}, distance_[MaxSamples] = {}, weight_[MaxSamples] = {};
};

// The body's altitude above its event's altitude, and its hour angle, over
// the interval.
class Sky {
public:
    Sky(bool moon, const Observer& place, double fromUt, double toUt)
        : moon_(moon),
          track_(moon, place, fromUt, toUt),
          from_(fromUt),
          sidereal_(SiderealDegreesAt(fromUt) + place.Longitude),
          sinLatitude_(std::sin(place.Latitude * Radians)),
          cosLatitude_(std::cos(place.Latitude * Radians)) {}

    double HourAngle(double jdUt, const Track::Place& p) const {
        return Wrap180(sidereal_ + SiderealRate * (jdUt - from_) - p.RightAscension);
    }
    double HourAngle(double jdUt) const { return HourAngle(jdUt, track_.At(jdUt)); }

    // The centre's geometric altitude minus the altitude it rises or sets
    // at (for the Moon's upper limb, lowered by its semidiameter).
    double Above(double jdUt, double altitude) const {
        const Track::Place p = track_.At(jdUt);
        const double h = std::asin(sinLatitude_ * std::sin(p.Declination * Radians) +
                                   cosLatitude_ * std::cos(p.Declination * Radians) *
                                       std::cos(HourAngle(jdUt, p) * Radians)) /
                         Radians;
        const double semidiameter = moon_ ? std::asin(MoonRadiusAu / p.Distance) / Radians : 0;
        return h - (altitude - semidiameter);
    }

private:
    bool moon_;
    Track track_;
    double from_;
    double sidereal_;
    double sinLatitude_, cosLatitude_;
};

// The root of f between a and b, where f changes sign, by the Illinois
// variant of the false position to a tenth of a second.
template <typename F>
double Root(F&& f, double a, double fa, double b, double fb) {
    int side = 0;
    for (int i = 0; i < 60 && b - a > 1e-6; ++i) {
        const double c = (a * fb - b * fa) / (fb - fa);
        const double fc = f(c);
        if ((fc > 0) == (fb > 0)) {
            b = c;
            fb = fc;
            if (side == -1) fa /= 2;
            side = -1;
        } else {
            a = c;
            fa = fc;
            if (side == 1) fb /= 2;
            side = 1;
        }
        if (fc == 0) return c;
    }
    return (a * fb - b * fa) / (fb - fa);
}

constexpr int StepsPerDay = 24;

// The instants the hour angle passes Angle (0: upper transit, 180: lower)
// in [from, to), from hourly samples, where it moves by some 15 degrees.
std::vector<double> HourAngleCrossings(const Sky& sky, double from, double to, double angle) {
    std::vector<double> found;
    const auto f = [&](double t) { return Wrap180(sky.HourAngle(t) - angle); };
    const int steps = static_cast<int>(std::ceil((to - from) * StepsPerDay));
    const double step = (to - from) / steps;
    double a = from;
    double fa = f(a);
    for (int i = 1; i <= steps; ++i) {
        const double b = i == steps ? to : from + step * i;
        const double fb = f(b);
        if (fa < 0 && fb >= 0 && fb - fa < 90) {
            const double t = Root(f, a, fa, b, fb);
            if (t < to) found.push_back(t);
        }
        a = b;
        fa = fb;
    }
    return found;
}

// The first crossing of an altitude, upwards (rising) or downwards, in
// [from, to): between hourly samples and the culminations, where the
// altitude is highest or lowest, so that a body which only grazes the
// altitude near a culmination (close to the polar circles) is found too.
std::optional<double> FirstCrossing(const Sky& sky, const std::vector<double>& samples, double altitude,
                                    bool rising) {
    double a = samples.front();
    double fa = sky.Above(a, altitude);
    for (size_t i = 1; i < samples.size(); ++i) {
        const double b = samples[i];
        const double fb = sky.Above(b, altitude);
        if (rising ? (fa < 0 && fb >= 0) : (fa >= 0 && fb < 0)) {
            if (fb == 0) return b < samples.back() ? std::optional<double>(b) : std::nullopt;
            const double t = Root([&](double t) { return sky.Above(t, altitude); }, a, fa, b, fb);
            if (t < samples.back()) return t;
            return std::nullopt;
        }
        a = b;
        fa = fb;
    }
    return std::nullopt;
}

// The hourly samples of [from, to] and the culminations between them.
std::vector<double> Samples(const Sky& sky, double from, double to) {
    const int steps = static_cast<int>(std::ceil((to - from) * StepsPerDay));
    std::vector<double> samples;
    for (int i = 0; i < steps; ++i) samples.push_back(from + (to - from) * i / steps);
    samples.push_back(to);
    for (const double angle : {0.0, 180.0})
        for (const double t : HourAngleCrossings(sky, from, to, angle)) samples.push_back(t);
    std::sort(samples.begin(), samples.end());
    return samples;
}

}  // namespace

SkyEvents SkyEventsBetween(const Observer& Place, double FromUt, double ToUt) {
    CheckPlace(Place, FromUt, ToUt);
    SkyEvents events;
    if (ToUt == FromUt) return events;
    const auto lock = AcquireLibrary();
    const Sky sun(false, Place, FromUt, ToUt);
    const Sky moon(true, Place, FromUt, ToUt);
    const std::vector<double> sunSamples = Samples(sun, FromUt, ToUt);
    const std::vector<double> moonSamples = Samples(moon, FromUt, ToUt);
    for (int i = 0; i < SkyEventCount; ++i) {
        const EventRule& rule = Rules[i];
        const Sky& sky = rule.Moon ? moon : sun;
        if (rule.Event == SE_CALC_MTRANSIT) {
            const std::vector<double> transits = HourAngleCrossings(sky, FromUt, ToUt, 0);
            if (!transits.empty()) events.Ut[i] = transits.front();
        } else {
            const double altitude = rule.Altitude - (rule.Dips ? Dip(Place.Height) : 0);
            events.Ut[i] = FirstCrossing(sky, rule.Moon ? moonSamples : sunSamples, altitude,
                                         rule.Event == SE_CALC_RISE);
        }
    }
    return events;
}

SkyEvents SkyEventsByLibraryForTesting(const Observer& Place, double FromUt, double ToUt) {
    CheckPlace(Place, FromUt, ToUt);
    SkyEvents events;
    const auto lock = AcquireLibrary();
    for (int i = 0; i < SkyEventCount; ++i) {
        const EventRule& rule = Rules[i];
        const double altitude = rule.Altitude - (rule.Dips ? Dip(Place.Height) : 0);
        const std::optional<double> at = NextRiseSetOrTransit(rule.Moon, FromUt, rule.Event, rule.Flags,
                                                              Place.Longitude, Place.Latitude, Place.Height,
                                                              altitude);
        if (at && *at < ToUt) events.Ut[i] = *at;
    }
    return events;
}

}  // namespace velmaro::precise
