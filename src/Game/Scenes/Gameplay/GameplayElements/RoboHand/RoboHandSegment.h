#pragma once

#include <vector>

#include "Engine/Scene/Template.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandTarget.h"
#include "Game/Scenes/Gameplay/Logic/IInputListener.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class RoboHandSegmentVisuals;

/// What all robo hands share.
struct RoboHandConfig {
    /// For tools that build levels.
    Template<> roboHandSegmentTemplate;
    /// Of taps on a base, a joint or a palm.
    float touchDistance = 1.0f;
    float grabDistance = 1.0f;
    /// Seconds from letting go.
    float delayBeforeNextGrab = 0.0f;

    RECORD(RoboHandConfig, (roboHandSegmentTemplate, touchDistance, grabDistance, delayBeforeNextGrab))
};

/// One straight piece of a jointed arm, which a tap on the joint at its start turns a quarter clockwise. A segment
/// that carries no others ends in a palm, and that holds whatever comes near. An arm's segments are siblings.
class RoboHandSegment final : public Component, public IInputListener, public ISimulationStepHandler {
public:
    /// Brings an angle into (-180, 180].
    static float ClampAngle(float degrees);

    /// For tools that build levels. `parent` may be empty.
    void Init(float length, float angle, bool rotatable, Ref<RoboHandSegment> parent);

    // These five work in a template too.
    bool rotatable() const { return m_rotatable; }
    float length() const { return m_length; }
    /// Relative to the previous segment.
    float angle() const { return m_angle; }
    Ref<RoboHandSegment> previousSegment() const { return m_previousSegment; }
    const std::vector<Ref<RoboHandSegment>>& nextSegments() const { return m_nextSegments; }

    /// In level space.
    float cumulativeAngle() const { return m_cumulativeAngle; }
    Vec2 positionStart() const { return m_positionStart; }
    Vec2 positionEnd() const { return m_positionEnd; }
    float touchDistance() const { return m_config->touchDistance; }
    bool isMoving() const { return m_isMoving; }
    bool isHoldingSomething() const { return m_isHoldingSomething; }
    RoboHandSegmentVisuals& visuals() const { return *m_visuals; }

    /// Starts a quarter turn, unless it is fixed or still far from the end of the last.
    bool Move();
    /// Opens the palm, and says whether it held something.
    bool Release();
    /// Holds `newObject` on if it held `oldObject`, or lets go if another palm has that already.
    void TryReplace(const SceneObject& oldObject, SceneObject& newObject);
    /// For it and all that it carries.
    void UpdatePositionAndVisuals();

    /// Segments nearer the palm are asked first.
    InputPriority Priority() const override;
    bool OnTouchDown(int touchId, Vec2 position) override;
    void SimulationStep(float delta) override;
    void Validate() const override;

private:
    void OnFieldsChanged() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

    float RemainingTurn() const;
    void Turn(float delta);
    bool MoveNextSegments();
    bool IsCloseEnoughToBeGrabbed(const RoboHandTarget& target) const;
    Ref<RoboHandTarget> FindTargetInReach() const;
    void Grab(RoboHandTarget& target);
    void GrabNewTarget(RoboHandTarget& target);

    bool m_rotatable = false;
    float m_length = 5.0f;
    float m_angle = 0.0f;
    /// In degrees a second.
    float m_speed = 45.0f;
    Ref<RoboHandSegment> m_previousSegment;
    Ref<RoboHandSegmentVisuals> m_visuals;
    Asset<RoboHandConfig> m_config;

    /// Those that name this one as their previous segment.
    std::vector<Ref<RoboHandSegment>> m_nextSegments;
    float m_cumulativeAngle = 0.0f;
    Vec2 m_positionStart{};
    Vec2 m_positionEnd{};
    float m_destinationAngle = 0.0f;
    bool m_isMoving = false;

    Ref<RoboHandTarget> m_target;
    bool m_isHoldingSomething = false;
    /// The seconds before it may grab again.
    float m_delay = 0.0f;
    /// It has let go, and its reach has not been empty since.
    bool m_grabbingIsForbiddenRecent = false;
    bool m_shouldUpdateOrderInLayer = false;

    COMPONENT(RoboHandSegment, Component,
              (m_rotatable, m_length, m_angle, m_speed, m_previousSegment, m_visuals, m_config))
};

/// Opens a palm on a tap. It is asked before any joint.
class RoboHandPalmInputListener final : public Component, public IInputListener {
public:
    InputPriority Priority() const override { return InputPriority::RoboHandPalm; }
    bool OnTouchDown(int touchId, Vec2 position) override;

private:
    void OnEnable() override;

    Ref<RoboHandSegment> m_segment;

    COMPONENT(RoboHandPalmInputListener, Component, (m_segment))
};

}  // namespace Tandwick
