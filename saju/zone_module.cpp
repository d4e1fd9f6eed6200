// The time-zone module: the date library's IANA database (USE_OS_TZDB=1:
// /usr/share/zoneinfo) behind the plain functions of zone_module.h.
#include "zone_module.h"

#include <chrono>
#include <exception>
#include <string_view>

#include <date/tz.h>

namespace {

const date::time_zone* ZoneOf(const void* Zone) { return static_cast<const date::time_zone*>(Zone); }

VelmaroZonePeriod PeriodOf(const date::sys_info& Info) {
    return {Info.begin.time_since_epoch().count(), Info.end.time_since_epoch().count(),
            static_cast<int32_t>(Info.offset.count())};
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] const void* velmaro_zone_locate(const char* Name, size_t Size) {
    try {
        return date::locate_zone(std::string_view(Name, Size));
    } catch (const std::exception&) {
        return nullptr;
    }
}

[[gnu::visibility("default")]] const char* velmaro_zone_name(const void* Zone, size_t* Size) {
    const std::string& name = ZoneOf(Zone)->name();
    *Size = name.size();
    return name.data();
}

[[gnu::visibility("default")]] int velmaro_zone_at_utc(const void* Zone, int64_t Utc, VelmaroZonePeriod* Period) {
    try {
        *Period = PeriodOf(ZoneOf(Zone)->get_info(date::sys_seconds{std::chrono::seconds{Utc}}));
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

[[gnu::visibility("default")]] int velmaro_zone_at_wall(const void* Zone, int64_t Wall, VelmaroWallInfo* Info) {
    try {
        const date::local_info info = ZoneOf(Zone)->get_info(date::local_seconds{std::chrono::seconds{Wall}});
        Info->Result = info.result == date::local_info::nonexistent ? VelmaroWallNonexistent
                       : info.result == date::local_info::ambiguous ? VelmaroWallAmbiguous
                                                                     : VelmaroWallUnique;
        Info->First = PeriodOf(info.first);
        Info->Second = PeriodOf(info.second);
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

}  // extern "C"
