// Arguments for the engine's operations drawn from a fuzzer's bytes in one of
// three shapes, so that a run explores both the calendar's working range and
// the inputs nobody should pass:
// - Raw: every bit pattern of each field;
// - Real: a real date-time of an accepted year or one of its neighbours;
// - Near: years up to ten million away, fields a little past their ranges.
#pragma once

#include <cstdint>

#include "calendar_unit.h"
#include "fuzz_input.h"
#include "reference_calendar.h"

namespace velmaro::fuzz {

enum class Shape { Raw, Real, Near };

inline Shape ReadShape(FuzzInput& In) {
    switch (In.Byte() % 3) {
        case 0: return Shape::Raw;
        case 1: return Shape::Real;
        default: return Shape::Near;
    }
}

inline DateTime ReadDateTime(FuzzInput& In, Shape Form) {
    DateTime At;
    switch (Form) {
        case Shape::Raw:
            At = {In.Integer<int32_t>(), In.Integer<int16_t>(), In.Integer<int16_t>(), In.Integer<int16_t>(),
                  In.Integer<int16_t>()};
            break;
        case Shape::Real: {
            At.Year = static_cast<int32_t>(
                In.InRange(FirstAcceptedYear - NeighbourYears, LastAcceptedYear + NeighbourYears));
            At.Month = static_cast<int16_t>(In.InRange(1, 12));
            At.Day = static_cast<int16_t>(In.InRange(1, MonthLength(At.Year, At.Month)));
            At.Hour = static_cast<int16_t>(In.InRange(0, 23));
            At.Minute = static_cast<int16_t>(In.InRange(0, 59));
            break;
        }
        case Shape::Near:
            At = {static_cast<int32_t>(In.InRange(-10'000'000, 10'000'000)), static_cast<int16_t>(In.InRange(-2, 15)),
                  static_cast<int16_t>(In.InRange(-2, 33)), static_cast<int16_t>(In.InRange(-2, 25)),
                  static_cast<int16_t>(In.InRange(-2, 61))};
            break;
    }
    return At;
}

// Days with fraction since 1995-12-31 00:00 UT: within the accepted years
// for Real, up to ten million years away for Near.
inline Extended ReadDayCount(FuzzInput& In, Shape Form) {
    if (Form == Shape::Raw) return In.Extended();
    const int64_t Reach = Form == Shape::Real ? 120'000'000 : 3'700'000'000;
    const Extended Whole = static_cast<Extended>(In.InRange(-Reach, Reach));
    return Whole + static_cast<Extended>(In.Integer<uint32_t>()) / 4294967296.0L;
}

}  // namespace velmaro::fuzz
