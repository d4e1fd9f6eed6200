// For tests: pin the date that CurrentDate gives. The window's code never
// includes this.
#pragma once

#include <optional>

#include "rtl.h"

namespace velmaro::toolkit {

// A date to give instead of the clock's, or nullopt for the clock again.
void SetCurrentDateForTesting(std::optional<TDateParts> Date);

}  // namespace velmaro::toolkit
