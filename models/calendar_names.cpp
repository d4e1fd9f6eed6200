// The names are the classic engine's tables, which every model shares.
#include "calendar_names.h"

#include "calendar_unit.h"

namespace velmaro {

const char* TermName(int Index) { return TermNames[Index]; }
const char* CycleName(int Index) { return CycleNames[Index]; }
const char* WeekdayName(int Index) { return WeekdayNames[Index]; }
const char* MansionName(int Index) { return MansionNames[Index]; }

}  // namespace velmaro
