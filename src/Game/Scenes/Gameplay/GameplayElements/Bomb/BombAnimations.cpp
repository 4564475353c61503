/*
 * Plays a bomb's burst effects on an object that outlives the bomb.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Bomb/BombAnimations.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bomb/Bomb.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(BombAnimations);

constexpr float kEffectsSeconds = 4.0f;

}  // namespace

void BombAnimations::OnEnable() {
    if (!m_bomb) {
        m_bomb = Object().GetInParents<Bomb>();
    }
    WhileEnabled().Keep(m_bomb->onExploded.Connect([this] { OnExploded(); }));
}

void BombAnimations::OnExploded() {
    // Must happen while the signal is being raised: the bomb is destroyed right after, and would
    // take a container below it along.
    m_onExplodedEffectsContainer->SetParentKeepingWorld(m_bomb->Object().Parent());
    if (m_onExplodedEffects) {
        m_onExplodedEffects->Play();
    }
    if (m_smoke) {
        m_smoke->Play();
    }
    // Leaves the effects four seconds to finish before their container goes.
    m_onExplodedEffectsContainer->Destroy(kEffectsSeconds);
}

}  // namespace Tandwick
