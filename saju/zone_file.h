// The reader of a compiled IANA zone (a TZif file, RFC 8536) and the clock
// it describes: its transitions and, after the last of them, the rule of its
// footer (a POSIX TZ string). Every count, index and offset is checked
// before it is believed; a file that fails is Damage.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "zone_module.h"

namespace velmaro::saju::zone_file {

// Why a file cannot be a zone.
struct Damage {
    std::string What;
};

inline constexpr int64_t Earliest = std::numeric_limits<int64_t>::min();
inline constexpr int64_t Latest = std::numeric_limits<int64_t>::max();
// RFC 8536: a local time type's offset lies in -89999..93599 seconds (from
// -24:59:59 to 25:59:59).
inline constexpr int32_t LeastOffset = -89999, GreatestOffset = 93599;

struct ChangeDay {
    char Kind = 'M';  // 'J': day 1-365 without February 29; 'N': day 0-365; 'M': month, week, weekday
    int A = 0, B = 0, C = 0;
    int32_t Time = 7200;  // on the clock in force before the change
};

struct Rule {
    bool Present = false;
    int32_t Standard = 0;  // offsets from UTC, east positive
    bool Summer = false;
    int32_t Daylight = 0;
    ChangeDay Start, End;
};

struct Zone {
    std::string Name;
    std::vector<int64_t> Changes;   // UTC seconds, ascending
    std::vector<uint8_t> TypeAfter; // the local time type from each change on
    std::vector<int32_t> Offsets;   // of each local time type
    Rule After;                     // from the last change on
    bool CountsLeapSeconds = false; // its times are not UTC's (the right/ zones)

    // The period holding a UTC instant.
    VelmaroZonePeriod At(int64_t T) const;

private:
    // The rule's clock over an interval around T (T at or after the last
    // change).
    VelmaroZonePeriod RulePeriod(int64_t T) const;
};

// Whether the bytes begin as a compiled zone does.
bool HasMagic(std::string_view File);
// Reads a compiled zone; throws Damage.
void ReadZone(std::string_view File, Zone& Z);
// What a wall-clock reading (seconds from 1970-01-01 00:00 on the zone's
// clock) is; false for a reading beyond any calendar.
bool AtWall(const Zone& Z, int64_t Wall, VelmaroWallInfo& Info);

}  // namespace velmaro::saju::zone_file
