// For tests: end a timer's interval at once, without waiting for the clock.
// The window's code never includes this.
#pragma once

#include "ext_ctrls.h"

namespace velmaro::toolkit {

// Raises the timer's OnTimer as the end of its interval does (nothing if the
// timer is not running) and starts its next interval.
void FireTimerForTesting(TTimer& Timer);

}  // namespace velmaro::toolkit
