#include "node_values.h"

#include <cstdio>
#include <locale.h>

namespace velmaro {

std::string FormatNodeValue(long double Node) {
    // A window library may have switched the process to a locale that writes
    // a decimal comma; the value is always written the C way.
    static const locale_t NumericC = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    const locale_t Previous = uselocale(NumericC);
    char Text[64];
    const int Length = std::snprintf(Text, sizeof Text, "%7.2Lf", Node);
    uselocale(Previous);
    return Length < 0 ? std::string() : std::string(Text, static_cast<size_t>(Length));
}

}  // namespace velmaro
