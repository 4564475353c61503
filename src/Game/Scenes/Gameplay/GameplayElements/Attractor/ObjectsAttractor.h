#pragma once

#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

class FeedbackPlayer;

/// A replayed hint has toggled the attractor.
struct OnHintAttractorActivated {};

/// A switch for the whole level that draws all attracted objects to their common centre. It has no body, and goes off
/// by itself when there is only one left.
class ObjectsAttractor final : public Component, public ISimulationStepHandler {
public:
    /// For toggles only.
    Signal<> onActivated;
    Signal<> onDeactivated;

    bool attractorEnabled() const { return m_attractorEnabled; }
    /// The player's toggle: the journal notes it, and a replay refuses it.
    void ToggleAttraction();
    /// The replayed toggle.
    void ToggleAttractionHint();
    /// While a hint plays, its toggles come from the record.
    void SetReplayed(bool isReplayed) { m_isReplayed = isReplayed; }

    void SimulationStep(float delta) override;
    void SetPaused(bool pause);

private:
    void OnCreate() override;

    void Toggle();
    void SetHumming(bool humming);

    /// In units a second. The move also adds to a body's velocity.
    float m_attractionForce = 1.0f;
    Ref<FeedbackPlayer> m_attractedOnEffect;
    Ref<FeedbackPlayer> m_attractedOffEffect;
    Ref<FeedbackPlayer> m_loopEffects;

    bool m_attractorEnabled = false;
    bool m_isReplayed = false;

    COMPONENT(ObjectsAttractor, Component,
              (m_attractionForce, m_attractedOnEffect, m_attractedOffEffect, m_loopEffects))
};

}  // namespace Tandwick
