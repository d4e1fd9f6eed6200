// The classic model's eclipse hints: how near the moon is to a node of its
// orbit at a new or full moon, its distance in longitude from the nearer node.
// Close to a node the shadow can reach the earth (new moon: solar eclipse) or
// the moon can pass through the earth's shadow (full moon: lunar eclipse).
#pragma once

#include <cmath>
#include <optional>

#include "calendar_model.h"
#include "calendar_unit.h"

namespace velmaro {

// Limits on the absolute node value, all compared strictly. 15.3 and 12.2 are
// the extended values nearest those decimals; 18.5 and 9.5 are exact.
inline constexpr Extended SolarEclipseLimit = 15.3L;
inline constexpr Extended PossibleSolarEclipseLimit = 18.5L;
inline constexpr Extended LunarEclipseLimit = 9.5L;
inline constexpr Extended PossibleLunarEclipseLimit = 12.2L;

// The hint of a new moon (Sun) or a full moon (Moon) with the node value
// Node: Likely within the eclipse limit, Possible within the wider one.
inline std::optional<EclipseKind> NodeHint(EclipseReport::Body Of, Extended Node) {
    const Extended Distance = std::fabs(Node);
    const bool Sun = Of == EclipseReport::Body::Sun;
    if (Distance < (Sun ? SolarEclipseLimit : LunarEclipseLimit)) return EclipseKind::Likely;
    if (Distance < (Sun ? PossibleSolarEclipseLimit : PossibleLunarEclipseLimit)) return EclipseKind::Possible;
    return std::nullopt;
}

}  // namespace velmaro
