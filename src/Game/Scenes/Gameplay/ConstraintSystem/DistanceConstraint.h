#pragma once

#include <memory>

#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPoint.h"

namespace Tandwick {

/// Keeps two points at a distance from each other, or no further apart than it.
class DistanceConstraint {
public:
    std::shared_ptr<MaterialPoint> P1;
    std::shared_ptr<MaterialPoint> P2;
    float Distance = 0.0f;
    /// Set for a link that can go slack, like a rope's.
    bool MaxDistanceOnly = false;

    bool IsValid() const { return !m_destroyed && P1 && P2 && P1->Valid() && P2->Valid(); }
    /// The solver drops the constraint at its next step.
    void Destroy() { m_destroyed = true; }

private:
    bool m_destroyed = false;
};

}  // namespace Tandwick
