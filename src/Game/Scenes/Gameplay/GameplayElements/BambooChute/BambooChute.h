#pragma once

#include <vector>

#include "Game/Scenes/Gameplay/GameplayElements/BambooChute/BambooChuteTarget.h"
#include "Game/Scenes/Gameplay/Logic/IInputListener.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class FeedbackPlayer;

/// An elbow with openings along its right and up axes. What flies into one is thrown out of the other. A tap turns an
/// empty chute a quarter clockwise.
class BambooChute final : public Component, public IInputListener, public ISimulationStepHandler {
public:
    Ref<SceneObject> rotatablePart() const { return m_rotatablePart; }
    /// Of its right axis, in level space.
    float angle() const { return m_angle; }

    InputPriority Priority() const override { return InputPriority::BambooChute; }
    /// Never takes the touch, which goes on to become a swipe.
    bool OnTouchDown(int touchId, Vec2 position) override;
    void SimulationStep(float delta) override;
    void Validate() const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    void Rotate(float delta);
    void CatchTargets(Vec2 right);
    bool Enters(const MaterialPoint& point, Vec2 openingAxis) const;
    void Catch(BambooChuteTarget& target, bool throughRightOpening);
    void Throw(BambooChuteTarget& target);

    float m_touchDistance = 0.0f;
    /// Of one quarter turn.
    float m_turnTime = 0.0f;
    Ref<SceneObject> m_rotatablePart;
    float m_holeWidth = 0.0f;
    /// From the centre to each opening.
    float m_holeOffset = 0.0f;
    float m_timeInside = 0.0f;
    /// In units a step.
    float m_throwSpeed = 0.0f;
    /// Each may be missing. "Left" is the opening on the up axis.
    Ref<FeedbackPlayer> m_throwFeedbackRight;
    Ref<FeedbackPlayer> m_throwFeedbackLeft;
    Ref<FeedbackPlayer> m_catchFeedbackRight;
    Ref<FeedbackPlayer> m_catchFeedbackLeft;
    Ref<FeedbackPlayer> m_rotatedFeedback;

    std::vector<Ref<BambooChuteTarget>> m_targets;
    float m_angle = 0.0f;
    float m_destinationAngle = 0.0f;
    bool m_rotating = false;

    COMPONENT(BambooChute, Component,
              (m_touchDistance, m_turnTime, m_rotatablePart, m_holeWidth, m_holeOffset, m_timeInside, m_throwSpeed,
               m_throwFeedbackRight, m_throwFeedbackLeft, m_catchFeedbackRight, m_catchFeedbackLeft, m_rotatedFeedback))
};

}  // namespace Tandwick
