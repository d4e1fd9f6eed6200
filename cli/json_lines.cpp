#include "json_lines.h"

#include "text.h"

namespace velmaro::cli {

void AppendDateArray(std::string& Out, int64_t Year, int64_t Month, int64_t Day) {
    char separator = '[';
    for (const int64_t value : {Year, Month, Day}) {
        Out += separator;
        AppendNumber(Out, value);
        separator = ',';
    }
    Out += ']';
}

void AppendLunarFields(std::string& Out, int64_t Year, int64_t Month, int64_t Day, bool Leap) {
    const char* const keys[] = {"{\"year\":", ",\"month\":", ",\"day\":"};
    const int64_t values[] = {Year, Month, Day};
    for (int i = 0; i < 3; ++i) {
        Out += keys[i];
        AppendNumber(Out, values[i]);
    }
    Out += Leap ? ",\"leap\":true" : ",\"leap\":false";
}

}  // namespace velmaro::cli
