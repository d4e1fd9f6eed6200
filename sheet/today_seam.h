// For tests: pin the date that Today gives. The program's code never
// includes this.
#pragma once

#include <optional>

#include "civil_date.h"

namespace velmaro {

// A date for Today to give instead of the clock's, or nullopt for the clock.
void SetTodayForTesting(std::optional<dates::CivilDate> Pinned);

}  // namespace velmaro
