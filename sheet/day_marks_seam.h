// For tests: a kind of day mark of the test's own, added to the table of
// kinds (mark_kinds.cpp) and taken out again. The program's code never
// includes this.
#pragma once

#include <string_view>

#include "day_marks.h"

namespace velmaro {

// Kind is listed after the table's kinds; its strings must outlive it there.
void AddMarkKindForTesting(const MarkKind& Kind);
void RemoveMarkKindForTesting(std::string_view Id);

}  // namespace velmaro
