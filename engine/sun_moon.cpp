// A small analytical theory of the sun and the moon: mean longitudes that grow
// linearly with time, corrected by two solar and nine lunar periodic terms.
//
// All arithmetic is in the 80-bit extended type, each intermediate rounded to
// it, the sums accumulated term by term in a fixed order: the minute of a new
// moon found from these values depends on every rounding.
#include "calendar_unit.h"
#include "checked.h"
#include "lunation.h"

namespace velmaro {

namespace {

// π rounded to a 64-bit significand.
constexpr Extended Pi = 3.14159265358979323851L;

// The x87 sine instruction. Its argument reduction differs from the C
// library's sinl for large arguments, and the mean anomalies here reach tens
// of millions of radians; fsin handles |x| < 2^63, far beyond them.
inline Extended X87Sine(Extended x) {
    Extended r;
    __asm__("fsin" : "=t"(r) : "0"(x));
    return r;
}

struct MoonTerms {
    Extended Ms;  // sun's mean anomaly, radians
    Extended Lm;  // moon's mean longitude, degrees
    Extended N;   // longitude of the moon's ascending node, degrees
    Extended TrueMoon;  // moon's true longitude, 0..360
};

Extended SunMeanLongitude(Extended d) { return 0.98564736L * d + 278.956807L; }

MoonTerms Moon(Extended d, Extended Ls) {
    const Extended Ps = 0.00004708L * d + 282.869498L;
    const Extended Ms = (Ls - Ps) * Pi / 180;
    const Extended Lm = 13.17639648L * d + 27.836584L;
    const Extended Pm = 0.11140356L * d + 280.425774L;
    const Extended Mm = (Lm - Pm) * Pi / 180;
    const Extended N = 202.489407L - 0.05295377L * d;
    const Extended F = (Lm - N) * Pi / 180;

    Extended C = 5.068889L * X87Sine(Mm);
    C = C + 0.146111L * X87Sine(2 * Mm);
    C = C + 0.01L * X87Sine(3 * Mm);
    C = C - 0.238056L * X87Sine(Ms);
    C = C - 0.087778L * X87Sine(Mm + Ms);
    C = C + 0.048889L * X87Sine(Mm - Ms);
    C = C - 0.129722L * X87Sine(2 * F);
    C = C - 0.011111L * X87Sine(2 * F - Mm);
    C = C - 0.012778L * X87Sine(2 * F + Mm);
    return {Ms, Lm, N, NormalizeDegrees(Lm + C)};
}

}  // namespace

Extended NormalizeDegrees(Extended Angle) {
    const int64_t q = checked::TruncateToInt64(Angle, "angle");
    const int64_t turns = q / 360;
    Angle = Angle - static_cast<Extended>(turns * 360);
    while (Angle >= 360 || Angle < 0) {
        if (Angle > 0)
            Angle = Angle - 360;
        else
            Angle = Angle + 360;
    }
    return Angle;
}

namespace detail {

Sample ElongationSample(Extended Days) {
    const Extended Ls = SunMeanLongitude(Days);
    const MoonTerms m = Moon(Days, Ls);
    const Extended TrueSun = NormalizeDegrees(Ls + (1.919L * X87Sine(m.Ms) + 0.02L * X87Sine(2 * m.Ms)));
    return {Days, NormalizeDegrees(m.TrueMoon - TrueSun), m.TrueMoon, m.N};
}

Extended NodeDistance(Extended trueMoon, Extended node) {
    // The true longitude counted from the ascending node, folded towards the
    // nearer node: above 90 it is measured from the descending node, above
    // 270 from the ascending node again.
    Extended g = NormalizeDegrees(trueMoon - node);
    if (g > 90) g = g - 180;
    if (g > 90) g = g - 180;
    return g;
}

}  // namespace detail

Extended MoonSunElongation(Extended Days) { return detail::ElongationSample(Days).E; }

Extended MoonNodeDistance(Extended Days) {
    const MoonTerms m = Moon(Days, SunMeanLongitude(Days));
    return detail::NodeDistance(m.TrueMoon, m.N);
}

}  // namespace velmaro
