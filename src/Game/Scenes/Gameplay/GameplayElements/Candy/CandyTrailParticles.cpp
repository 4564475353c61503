#include "Game/Scenes/Gameplay/GameplayElements/Candy/CandyTrailParticles.h"

#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/TrailRenderer.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Lantern/LanternTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/Teleport/Teleport.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(CandyTrailParticles);

void CandyTrailParticles::OnEnable() {
    // What is left behind lies on the page, and moves with it.
    if (const Ref<LevelInfo> level = Object().GetInParents<LevelInfo>()) {
        m_trail->space = m_trailLarge->space = m_dustParticles->space = level->Object();
    }
    if (const Ref<TeleportTarget> target = Object().GetInParents<TeleportTarget>()) {
        WhileEnabled().Keep(target->onTeleported.Connect([this] { OnTeleported(); }));
    }
    if (const Ref<LanternTarget> target = Object().GetInParents<LanternTarget>()) {
        WhileEnabled().Keep(target->onTeleported.Connect([this] { OnTeleported(); }));
    }
}

void CandyTrailParticles::OnUpdate() {
    if (const auto input = ObjectTracker::GetAny<InputManager>(); input && input->IsScrollModeActiveCheck()) {
        Rest();
    }
    if (m_elapsingResetTime > 0.0f) {
        m_elapsingResetTime -= Time::Delta();
        if (m_elapsingResetTime <= 0.0f) {
            SetEmitting(true);
        }
    }
}

void CandyTrailParticles::SetColor(Color color) {
    std::vector<Gradient::Key> keys = m_trail->color.Keys();
    for (Gradient::Key& key : keys) {
        key.color = color.WithAlpha(key.color.a);
    }
    m_trail->color = Gradient(std::move(keys));
    m_trailLarge->material.color = color;
    m_dustParticles->startColor = color;
}

void CandyTrailParticles::OnTeleported() {
    Rest();
    m_trail->Clear();
    m_trailLarge->Clear();
}

void CandyTrailParticles::Rest() {
    SetEmitting(false);
    m_elapsingResetTime = m_resetSeconds;
}

void CandyTrailParticles::SetEmitting(bool emitting) {
    m_trail->emitting = m_trailLarge->emitting = emitting;
    if (emitting) {
        m_dustParticles->Play();
    } else {
        m_dustParticles->Stop();
    }
}

}  // namespace Tandwick
