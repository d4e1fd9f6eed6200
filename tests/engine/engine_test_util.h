#pragma once

#include <ostream>

#include "calendar_unit.h"

namespace velmaro {
inline std::ostream& operator<<(std::ostream& os, const DateTime& t) {
    return os << t.Year << '-' << t.Month << '-' << t.Day << ' ' << t.Hour << ':' << t.Minute;
}
inline std::ostream& operator<<(std::ostream& os, const Date& d) {
    return os << d.Year << '-' << d.Month << '-' << d.Day;
}
}  // namespace velmaro
