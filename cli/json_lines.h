// Pieces of the JSON Lines that the batch commands write straight into their
// output block, in the forms of the JSON objects of the other commands
// (json_output.h): no tree is built for a line.
#pragma once

#include <cstdint>
#include <string>

namespace velmaro::cli {

// [Y, M, D]: the form of every date.
void AppendDateArray(std::string& Out, int64_t Year, int64_t Month, int64_t Day);

// {"year":Y,"month":M,"day":D,"leap":L of a lunisolar date, left open for
// what follows ("big", or the closing brace).
void AppendLunarFields(std::string& Out, int64_t Year, int64_t Month, int64_t Day, bool Leap);

}  // namespace velmaro::cli
