// The IANA time-zone database, reached through a module of its own
// (libvelmaro-zones.so, reading the system's tzdata) that is
// loaded when a zone is first asked for: a program that never asks (most
// velmaro-cli commands) starts without loading the database's library and
// the C++ runtime it brings. The module's functions take and give plain C
// values only and throw nothing.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// The wall clock of a zone over an interval of UTC seconds [Begin, End).
struct VelmaroZonePeriod {
    int64_t Begin;
    int64_t End;
    int32_t OffsetSeconds;  // from UTC to the wall clock
};

// A wall-clock reading: the one period it lies in, none (skipped by a change
// of the clock: First before it, Second after) or two (repeated).
enum VelmaroWallResult { VelmaroWallUnique = 0, VelmaroWallNonexistent = 1, VelmaroWallAmbiguous = 2 };

struct VelmaroWallInfo {
    int32_t Result;  // a VelmaroWallResult
    VelmaroZonePeriod First;
    VelmaroZonePeriod Second;
};

enum VelmaroZoneLookup { VelmaroZoneFound = 0, VelmaroZoneUnknown = 1, VelmaroZoneUnreadable = 2 };

// The zone of an IANA name (Asia/Seoul) into *Zone: VelmaroZoneFound; or
// VelmaroZoneUnknown when the database has no zone of that name; or
// VelmaroZoneUnreadable when the database cannot be read or the zone's file
// is damaged, with the reason in one line into Why (WhySize bytes with its
// terminating NUL). A zone lives as long as the program.
int velmaro_zone_locate(const char* Name, size_t Size, const void** Zone, char* Why, size_t WhySize);
// The zone's name; its bytes live as long as the zone.
const char* velmaro_zone_name(const void* Zone, size_t* Size);
// The period holding a UTC instant; 0.
int velmaro_zone_at_utc(const void* Zone, int64_t Utc, VelmaroZonePeriod* Period);
// What a wall-clock reading (seconds from 1970-01-01 00:00 on the zone's
// clock) is; 0, or -1 for a reading beyond any calendar.
int velmaro_zone_at_wall(const void* Zone, int64_t Wall, VelmaroWallInfo* Info);

}  // extern "C"
