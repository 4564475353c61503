#pragma once

#include <optional>
#include "Engine/Scene/Component.h"

namespace Tandwick {

class FeedbackPlayer;
class RopeWheel;

/// Makes a rope wheel tick as it turns, and bump when the rope runs out.
class RopeWheelFeedbacks final : public Component {
public:
    /// Takes the haptics from RopeWheelFeedbacksConfig again.
    void UpdateSettings();
    void UpdateRotationHapticSettings();
    void UpdateClampedHapticSettings();

    void TriggerRopeWindingFeedback(bool isClockwise);
    void TriggerClampedFeedback();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<RopeWheel> m_wheel;
    Ref<FeedbackPlayer> m_rotationFeedbackPlayer;
    Ref<FeedbackPlayer> m_rotationCounterFeedbackPlayer;
    Ref<FeedbackPlayer> m_clampedFeedbackPlayer;
    Ref<FeedbackPlayer> m_onTouchDownEffects;
    Ref<FeedbackPlayer> m_onTouchUpEffects;

    std::optional<float> m_lastRotation;

    COMPONENT(RopeWheelFeedbacks, Component,
              (m_wheel, m_rotationFeedbackPlayer, m_rotationCounterFeedbackPlayer, m_clampedFeedbackPlayer,
               m_onTouchDownEffects, m_onTouchUpEffects))
};

}  // namespace Tandwick
