#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Bomb;
class FeedbackPlayer;
class ParticleSystem;

/// Leaves a bomb's effects behind to play when it bursts.
class BombAnimations final : public Component {
    void OnEnable() override;

    void OnExploded();

    Ref<Bomb> m_bomb;
    Ref<SceneObject> m_onExplodedEffectsContainer;
    Ref<FeedbackPlayer> m_onExplodedEffects;
    Ref<ParticleSystem> m_smoke;

    COMPONENT(BombAnimations, Component, (m_bomb, m_onExplodedEffectsContainer, m_onExplodedEffects, m_smoke))
};

}  // namespace Tandwick
