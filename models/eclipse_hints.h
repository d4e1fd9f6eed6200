// The classic model's eclipse hints: how near the moon is to a node of its
// orbit at a new or full moon, its distance in longitude from the nearer node.
// Close to a node the shadow can reach the earth (new moon: solar eclipse) or
// the moon can pass through the earth's shadow (full moon: lunar eclipse).
#pragma once

#include <cmath>
#include <optional>

#include "calendar_model.h"

namespace velmaro {

// Limits on the absolute node value, all compared strictly. 15.3 and 12.2 are
// the extended values nearest those decimals; 18.5 and 9.5 are exact.
inline constexpr long double SolarEclipseLimit = 15.3L;
inline constexpr long double PossibleSolarEclipseLimit = 18.5L;
inline constexpr long double LunarEclipseLimit = 9.5L;
inline constexpr long double PossibleLunarEclipseLimit = 12.2L;

// The hint of a new moon (Sun) or a full moon (Moon) with the node value
// Node: Likely within the eclipse limit, Possible within the wider one.
inline std::optional<EclipseKind> NodeHint(EclipseReport::Body Of, long double Node) {
    const long double Distance = std::fabs(Node);
    const bool Sun = Of == EclipseReport::Body::Sun;
    if (Distance < (Sun ? SolarEclipseLimit : LunarEclipseLimit)) return EclipseKind::Likely;
    if (Distance < (Sun ? PossibleSolarEclipseLimit : PossibleLunarEclipseLimit)) return EclipseKind::Possible;
    return std::nullopt;
}

}  // namespace velmaro
