#pragma once

#include <map>
#include <optional>
#include <vector>
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class Bouncer;
class BouncerTarget;
class MaterialPointAttached;

/// One bouncer of a wall that lets a target through once, and then closes behind it from the place of the passage
/// outwards. Segments whose ends meet link up when the level loads; the leftmost watches for the whole chain.
class BouncerOneWayWallSegment final : public Component, public ISimulationStepHandler {
public:
    Ref<Bouncer> bouncer() const { return m_bouncer; }
    /// Its two ends in level space, as its object is placed and as its point has moved.
    Vec2 leftSidePositionGlobal() const;
    Vec2 rightSidePositionGlobal() const;
    Vec2 leftSidePositionLogical() const { return Center() - HorizontalOffset(); }
    Vec2 rightSidePositionLogical() const { return Center() + HorizontalOffset(); }

    /// Switches it on after so many seconds, and each neighbour in turn a little later.
    void ActivateWithChainReaction(float accumulatedDelay);
    /// Whether a move crosses the chain that this segment leads.
    bool IsPenetratingLineSegment(Vec2 from, Vec2 to) const;

    void SimulationStep(float delta) override;

private:
    using Segment = BouncerOneWayWallSegment;

    struct Passage {
        Vec2 beforeCrossing{};
        Vec2 previous{};
    };

    void OnCreate() override;
    void OnStart() override;

    Vec2 Center() const;
    Vec2 HorizontalOffset() const;
    /// The segment with no neighbour on its left, and whose left end is nearest to this one's right end.
    Ref<Segment> FindRightNeighbour() const;
    void TraceChain();
    /// Where the target went through, once it is well past the wall.
    std::optional<Vec2> FollowTarget(BouncerTarget& target);
    Task<> SwitchOnAfter(float seconds);

    Ref<Bouncer> m_bouncer;
    Ref<MaterialPointAttached> m_materialPoint;
    /// How close two ends must be to link, and how far inside the pad the ends lie.
    float m_segmentSearchDistance = 0.5f;
    float m_connectionWidthOffset = 0.3f;
    float m_wallPenetrationDistance = 1.0f;
    float m_initialActivationDelay = 0.1f;
    float m_subsequentActivationDelay = 0.3f;

    Ref<Segment> m_leftSegment;
    Ref<Segment> m_rightSegment;
    std::vector<Vec2> m_segmentLine;
    std::vector<Ref<Segment>> m_segmentsBuffer;
    std::map<Ref<BouncerTarget>, Passage> m_passages;
    bool m_isPenetrated = false;

    COMPONENT(BouncerOneWayWallSegment, Component,
              (m_bouncer, m_materialPoint, m_segmentSearchDistance, m_connectionWidthOffset, m_wallPenetrationDistance,
               m_initialActivationDelay, m_subsequentActivationDelay))
};

}  // namespace Tandwick
