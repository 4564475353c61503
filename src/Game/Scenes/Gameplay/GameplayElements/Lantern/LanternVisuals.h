/*
 * Declares a component with private handlers for the capture and release of a lantern target, each
 * also given the activeLantern flag, and references to the empty and full objects, the candy, the
 * light and the two effect players they have at hand.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class FeedbackPlayer;
class Lantern;
class LanternLight;
class LanternScalingCandy;
class LanternTarget;

/// Lights a lantern up while it shows the candy.
class LanternVisuals final : public Component {
    void OnEnable() override;

    void OnCapture(const LanternTarget& target, bool activeLantern);
    void OnRelease(bool activeLantern);
    void ShowFull(bool full);
    void SwitchOff();

    Ref<Lantern> m_lantern;
    Ref<SceneObject> m_empty;
    Ref<SceneObject> m_full;
    Ref<LanternScalingCandy> m_candy;
    Ref<LanternLight> m_lanternLight;
    Ref<SceneObject> m_selfVisuals;
    Ref<FeedbackPlayer> m_onCapturedEffects;
    Ref<FeedbackPlayer> m_onReleasedEffects;

    COMPONENT(LanternVisuals, Component,
              (m_lantern, m_empty, m_full, m_candy, m_lanternLight, m_selfVisuals, m_onCapturedEffects,
               m_onReleasedEffects))
};

}  // namespace Tandwick
