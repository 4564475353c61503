#pragma once

namespace Tandwick {

/// The length of one simulation step, in seconds. Velocities of material points are per step.
inline constexpr float PHYSICS_STEP_DELTA = 0.016666668f;

}  // namespace Tandwick
