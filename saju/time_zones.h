// The time-zone module (zone_module.h), loaded on first use.
#pragma once

#include "zone_module.h"

namespace velmaro::saju {

struct ZoneModule {
    decltype(&velmaro_zone_locate) Locate;
    decltype(&velmaro_zone_name) Name;
    decltype(&velmaro_zone_at_utc) AtUtc;
    decltype(&velmaro_zone_at_wall) AtWall;
};

// The module's functions: loaded from the installed program's own tree (its
// private library directory), or for a program of the build tree from the
// build tree. Throws TimeZoneDataError, naming the file, when it cannot be
// loaded.
const ZoneModule& Zones();

}  // namespace velmaro::saju
