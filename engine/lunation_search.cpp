// The three searches of a lunation, stepping the elongation in days, then
// hours, then minutes; each stage tests its condition before it steps.
//
// Stepping one step at a time costs an evaluation of the elongation (eleven
// sines) per step, a few hundred per lunation. These searches visit exactly
// the same samples — each day count the sum of the same steps in the same
// order — but evaluate only where needed: where the elongation's bounded rate
// proves that the stage's condition still holds some steps ahead, those steps
// are taken by addition alone. Near each stage's end, and wherever nothing is
// proven, they step and evaluate one step at a time, as the plain stepping
// does. So they stop at the same first sample at which a condition fails.
#include <cmath>

#include "lunation.h"

namespace velmaro::detail {

namespace {

// Bounds on the elongation as a smooth function of the day count, from the
// theory's constants (degrees, days):
// - its rate is the difference of the mean rates, 12.19074912, plus at most
//   1.3366 from the moon's periodic terms and 0.0337 from the sun's: never
//   above 13.5612 degrees a day;
// - its rate changes by at most 0.3412 degrees a day per day (the sum of each
//   term's coefficient times the square of its argument's rate).
// The computed values differ from that smooth function only by roundings far
// below ComputedError, even at the ends of the calendar's years.
constexpr Extended RateMax = 13.6L;
constexpr Extended RateChangeMax = 0.5L;
constexpr Extended ComputedError = 1e-6L;
constexpr Extended Margin = 1e-5L;  // kept back from every proven distance

// A stage of a search: it steps (backward when the step is negative) while
// the elongation is above its limit, or while it is below it.
struct Stage {
    Extended step;
    Extended limit;
    bool whileAbove;
    bool stopsOnWrap;  // a day stage: a day step that wraps past 0/360 is taken back and ends the stage

    bool Holds(Extended E) const { return whileAbove ? E > limit : E < limit; }

    // How far the elongation may still move in the stepping direction from E
    // while the condition surely holds (zero or less: nothing proven). A stage
    // that moves toward its limit holds until it reaches it; a stage that
    // moves away from it holds until the elongation wraps past 0/360.
    Extended Headroom(Extended E) const {
        const bool forward = step > 0;
        if (forward && !whileAbove) return limit - E;
        if (!forward && whileAbove) return E - limit;
        if (forward) return E >= 180 ? 360 - E : Extended(0);
        return E < 180 ? E : Extended(0);
    }
};

Sample Evaluate(Extended t) { return ElongationSample(t); }

Extended NodeDistanceAt(const Sample& s) { return NodeDistance(s.TrueMoon, s.AscendingNode); }

// How many steps from 'at' are proven to keep the condition, given the
// distance h left to its end. A previous sample of the same search, when
// there is one, bounds the rate near 'at' more tightly than RateMax: the
// secant between the two is the rate somewhere between them, and the rate
// moves by at most RateChangeMax a day from there.
int64_t ProvenSteps(Extended h, Extended stepLength, const Sample& at, const Sample* before, bool forward) {
    if (h <= Margin) return 0;
    const Extended room = h - Margin;
    int64_t steps = static_cast<int64_t>(room / (stepLength * RateMax));
    if (before != nullptr) {
        const Extended span = std::fabs(at.t - before->t);
        Extended gained = forward ? at.E - before->E : before->E - at.E;
        if (gained < 0) gained += 360;
        if (span > 0 && gained < 180) {
            const Extended secant = gained / span + 2 * ComputedError / span;
            auto rateWithin = [&](int64_t n) {
                const Extended r = secant + RateChangeMax * (span + static_cast<Extended>(n) * stepLength);
                return r < RateMax ? r : RateMax;
            };
            // n steps are proven when n * stepLength * rateWithin(n) <= room;
            // rateWithin grows with n, so two rounds from the global count
            // give a proven count at least as large.
            const int64_t wider = static_cast<int64_t>(room / (stepLength * rateWithin(steps)));
            const int64_t proven = static_cast<int64_t>(room / (stepLength * rateWithin(wider)));
            if (proven > steps) steps = proven;
        }
    }
    return steps;
}

// Runs one stage from s (whose elongation is evaluated). 'before' is the
// previous evaluated sample of the same search, or null.
Sample RunStage(const Stage& stage, Sample s, Sample& before, bool& haveBefore) {
    const bool forward = stage.step > 0;
    const Extended stepLength = std::fabs(stage.step);
    while (stage.Holds(s.E)) {
        // Samples 1..proven ahead surely keep the condition; the one after
        // them is the first whose outcome is open, so go there directly.
        // In a day stage that sample's step could wrap, and the plain
        // stepping then needs the sample before it: go there only where no
        // wrap is possible up to it.
        const int64_t proven =
            ProvenSteps(stage.Headroom(s.E), stepLength, s, haveBefore ? &before : nullptr, forward);
        int64_t ahead = proven + 1;
        if (stage.stopsOnWrap && proven >= 1) {
            const Extended toWrap = forward ? 360 - s.E : s.E;
            if (ProvenSteps(toWrap, stepLength, s, haveBefore ? &before : nullptr, forward) < ahead) ahead = proven;
        }
        Extended t = s.t;
        for (int64_t i = 0; i < ahead; ++i) t = t + stage.step;
        const Sample next = Evaluate(t);
        if (ahead == 1 && stage.stopsOnWrap && (forward ? next.E < s.E : next.E > s.E)) break;
        before = s;
        haveBefore = true;
        s = next;
    }
    return s;
}

Sample Run(const Stage (&stages)[3], Sample s) {
    Sample before{};
    bool haveBefore = false;
    for (const Stage& stage : stages) s = RunStage(stage, s, before, haveBefore);
    return s;
}

Sample Previous(Sample from) {
    static const Stage stages[3] = {
        {-DayStep, PrevNewMoonDayLimit, true, true},
        {-HourStep, PrevNewMoonHourLimit, true, false},
        {-MinuteStep, PrevNewMoonMinuteLimit, false, false},  // until it wraps below 0
    };
    return Run(stages, from);
}

Sample Next(Sample from, Extended dayLimit) {
    const Stage stages[3] = {
        {DayStep, dayLimit, false, true},
        {HourStep, NextNewMoonHourLimit, false, false},
        {MinuteStep, NextNewMoonMinuteLimit, true, false},  // until it wraps past 360
    };
    return Run(stages, from);
}

Sample Full(Sample from) {
    static const Stage stages[3] = {
        {DayStep, FullMoonDayLimit, false, false},
        {HourStep, FullMoonHourLimit, false, false},
        {MinuteStep, FullMoonMinuteLimit, false, false},
    };
    return Run(stages, from);
}

}  // namespace

const Searches FastSearches{Evaluate, NodeDistanceAt, Previous, Next, Full};

}  // namespace velmaro::detail
