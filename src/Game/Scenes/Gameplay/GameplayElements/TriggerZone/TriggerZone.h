#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/TriggerZone/TriggerZoneTarget.h"
#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class Clip;
class ClipPlayer;
class FeedbackPlayer;

/// Marks a body that fires trigger zones.
class TriggerZoneActivator final : public ElementTarget<TriggerZoneActivator> {
    COMPONENT(TriggerZoneActivator, Component, ())
};

/// A circle that keeps its targets locked until an activator first comes into it.
class TriggerZone final : public Component, public ISimulationStepHandler {
public:
    const std::vector<Ref<TriggerZoneTarget>>& targets() const { return m_targets; }
    const TriggerActivationVisualSettings& visualSettings() const { return m_triggerActivationVisualSettings; }

    /// Only the first call counts.
    void ActivateTrigger();

    void SimulationStep(float delta) override;

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<Ref<TriggerZoneTarget>> m_targets;
    float m_triggerRadius = 0.0f;
    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_triggeredAnimationClip;
    Ref<FeedbackPlayer> m_triggerFeedback;
    TriggerActivationVisualSettings m_triggerActivationVisualSettings;

    Ref<MaterialPointAttached> m_materialPoint;
    bool m_triggered = false;

    COMPONENT(TriggerZone, Component,
              (m_targets, m_triggerRadius, m_animation, m_triggeredAnimationClip, m_triggerFeedback,
               m_triggerActivationVisualSettings))
};

}  // namespace Tandwick
