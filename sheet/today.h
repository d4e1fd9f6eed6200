// Today's date on the local clock: the month the window and velmaro-cli open
// with, and the day the window marks.
#pragma once

#include "calendar_unit.h"

namespace velmaro {

// The local civil date now. Throws std::runtime_error if the system cannot
// tell the local time.
Date Today();

}  // namespace velmaro
