#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Core/Math.h"

namespace Tandwick {

/// A Verlet point mass in level space, shared between its owner, the solver and the constraints that hold it.
/// Its velocity is implicit: `position - oldPosition`, per step.
class MaterialPoint : public std::enable_shared_from_this<MaterialPoint> {
public:
    Vec2 position{};
    Vec2 oldPosition{};
    /// Only decides how a constraint's correction is shared between its ends.
    float mass = 0.0f;
    float gravityMultiplier = 0.0f;
    /// The share of its velocity that the point keeps each step.
    float drag = 0.0f;

    /// True from registration with a solver until Destroy.
    bool Valid() const { return m_valid; }
    /// The solver drops the point, and every constraint that uses it, at its next step.
    void Destroy() { m_valid = false; }

    /// A pinned point ignores gravity and constraints, but still carries on with its velocity.
    bool pinned() const { return m_pinned; }
    /// Pinning also stops the point.
    void SetPinned(bool pinned);

    Vec2 velocity() const { return position - oldPosition; }
    /// Jumps to `target` and goes on from there with `velocity` per step.
    void PlaceAt(Vec2 target, Vec2 velocity = {});
    /// Where the current velocity takes the point in `time` seconds.
    Vec2 PredictPosition(float time) const;

    /// One step of free flight. Also serves to predict a trajectory on a copy of a point.
    void Integrate(Vec2 gravity, float delta) {
        // Written out per axis in the order that the vector operators take, which compiles to fewer instructions.
        const float movementX = position.x - oldPosition.x;
        const float movementY = position.y - oldPosition.y;
        oldPosition = position;
        float x = position.x + movementX * drag;
        float y = position.y + movementY * drag;
        if (!m_pinned) {
            const float fall = gravityMultiplier * delta;
            x = x + gravity.x * fall;
            y = y + gravity.y * fall;
        }
        position = {x, y};
    }

private:
    friend class ConstraintSolver;

    bool m_pinned = false;
    bool m_valid = false;
    std::uint32_t m_solverIndex = 0;
};

}  // namespace Tandwick
