// Writing a day key for a date known to be one of a month's cells (day 0 for a
// blank cell up to the month's last day), without asking the engine again
// whether the day exists: the sheets use it for every cell.
#pragma once

#include <cstdint>
#include <string>

namespace velmaro {

std::string WriteDayKey(int32_t Year, int16_t Month, int16_t Day);

}  // namespace velmaro
