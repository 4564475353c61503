#pragma once

#include <vector>

#include "Engine/Core/Math.h"

/// Lays a rope out between its ends, for the simulation and for level previews.
namespace Tandwick::RopeOperations {

/// A rope that is configured shorter than this allows is lengthened.
inline constexpr float MaxStretch = 2.5f;

struct Layout {
    /// Where the links start, both ends included. Ends that coincide give a single point.
    std::vector<Vec2> points;
    /// The rope's rest length.
    float length = 0.0f;
    /// Above 1 for a rope that starts taut and pulls its ends together.
    float stretch = 1.0f;
};

/// A catenary where `targetLength` leaves room to sag, else a straight line. Without a target length (0 or less) the
/// rope is as long as its ends are apart.
Layout InitialRopePoints(Vec2 from, Vec2 to, float linkSize, float targetLength);

}  // namespace Tandwick::RopeOperations
