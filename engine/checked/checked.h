// Overflow-checked integer arithmetic for the engine. Every operation either
// gives the exact mathematical result or throws CalendarRangeError naming the
// quantity that did not fit.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "calendar_unit.h"

namespace velmaro::checked {

[[noreturn]] inline void Fail(const char* what) {
    throw CalendarRangeError(std::string("calendar value out of range: ") + what);
}

template <typename T>
T Add(T a, T b, const char* what) {
    T r;
    if (__builtin_add_overflow(a, b, &r)) Fail(what);
    return r;
}

template <typename T>
T Sub(T a, T b, const char* what) {
    T r;
    if (__builtin_sub_overflow(a, b, &r)) Fail(what);
    return r;
}

template <typename T>
T Mul(T a, T b, const char* what) {
    T r;
    if (__builtin_mul_overflow(a, b, &r)) Fail(what);
    return r;
}

// Division truncating toward zero; the one overflowing case (MIN / -1) throws.
template <typename T>
T Div(T a, T b, const char* what) {
    if (b == 0 || (std::is_signed_v<T> && a == std::numeric_limits<T>::min() && b == T(-1))) Fail(what);
    return a / b;
}

// Narrowing to a smaller integer type, range-checked.
template <typename To, typename From>
To Narrow(From v, const char* what) {
    if (!std::in_range<To>(v)) Fail(what);
    return static_cast<To>(v);
}

// Truncation of an extended real toward zero into a 64-bit integer; NaN and
// values beyond the 64-bit range throw.
inline int64_t TruncateToInt64(long double v, const char* what) {
    // 2^63 is exactly representable; the range is [-2^63, 2^63).
    constexpr long double limit = 9223372036854775808.0L;
    if (!(v > -limit - 1.0L) || !(v < limit)) Fail(what);
    return static_cast<int64_t>(v);
}

// Remainder with the sign of the dividend brought into 0..modulus-1 by adding
// the modulus once.
template <typename T>
T CyclicIndex(T value, T modulus) {
    T r = value % modulus;
    if (r < 0) r += modulus;
    return r;
}

}  // namespace velmaro::checked
