// For tests: pin the date that Today gives. The program's code never
// includes this.
#pragma once

#include <optional>

#include "calendar_unit.h"

namespace velmaro {

// A date for Today to give instead of the clock's, or nullopt for the clock.
void SetTodayForTesting(std::optional<Date> Pinned);

}  // namespace velmaro
