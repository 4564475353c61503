#pragma once

#include <vector>

#include "Engine/Animation/Ease.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class PinnedMaterialPoint;

/// Moves its object along a path, as a function of game time alone. It leads the object's pinned point if it has one.
class MovingObject final : public Component, public ISimulationStepHandler {
public:
    /// The end of one leg.
    struct Node {
        float duration = 1.0f;
        /// From where the object starts.
        Vec2 position{};
        /// Absolute, in degrees.
        float angle = 0.0f;
        Ease ease = Ease::Linear;

        RECORD(Node, (duration, position, angle, ease))
    };

    struct Pose {
        Vec2 position{};
        float angle = 0.0f;
    };

    bool stopAtLastNode() const { return m_stopAtLastNode; }
    const std::vector<Node>& originalMovementNodes() const { return m_movementNodes; }
    /// The path and, as its last node, the way back to the start.
    const std::vector<Node>& finalMovementNodes() const { return m_movementNodesFinal; }
    /// Measures the way back and the loop again, so that a mover given its path after it was made travels it.
    void ProvideNewPath(std::vector<Node> nodes);

    /// The way back is travelled at the path's average speed.
    float CalculateDurationBack() const;
    /// In the parent's space.
    Pose ResolvePlatformTransform(float time) const;
    /// The size of the object's box collider in its parent's space, or 1 x 1 without one.
    Vec2 GetBoxSize() const;

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void PreparePath();
    /// Only while levels are made: the path as a dotted line, and the object's box at each node.
    void DrawPathPreview() const;
    Pose PoseBetween(const Node& from, const Node& to, float progress) const;

    bool m_stopAtLastNode = false;
    std::vector<Node> m_movementNodes;

    std::vector<Node> m_movementNodesFinal;
    float m_totalDuration = 0.0f;
    Ref<PinnedMaterialPoint> m_constraint;
    Pose m_original;

    COMPONENT(MovingObject, Component, (m_stopAtLastNode, m_movementNodes))
};

}  // namespace Tandwick
