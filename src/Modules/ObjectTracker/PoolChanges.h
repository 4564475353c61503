#pragma once

#include <cstdint>

namespace Tandwick::ObjectTracker::Detail {

/// Counts the times that a pool has gained its first entry or lost its last, and that a cached pool has come or gone.
/// While it stands, every pool is as empty as it was: a walk over many pools may keep which of them to visit.
inline constinit std::uint64_t poolChanges = 0;

}  // namespace Tandwick::ObjectTracker::Detail
