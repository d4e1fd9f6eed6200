// The lunation searches stepped one step at a time, an evaluation of the
// elongation at every sample: the form that defines the engine's results.
#pragma once

#include "lunation.h"

namespace plain {

extern const velmaro::detail::Searches Stepping;

void LunationOfDate(int32_t Year, int16_t Month, int16_t Day, velmaro::Lunation& Result);
void SolarToLunar(int32_t Year, int16_t Month, int16_t Day, velmaro::LunarDate& Result);

}  // namespace plain
