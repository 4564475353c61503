/*
 * Switches a candy's streaks and dust off and on again, and tints them. Scrolling and jumps both
 * go through Rest(), which stops emission and starts a countdown; OnUpdate() runs it down and
 * resumes emission at its end. Jumps are reported by the teleport and lantern targets found among
 * the parents when this is enabled.
 */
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
        ForEachTrail([&](TrailRenderer& trail) { trail.space = level->Object(); });
        if (m_dustParticles) {
            m_dustParticles->space = level->Object();
        }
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
        // Each scrolled frame restarts the countdown, so at the default of 0.5 emission returns
        // about half a second after scrolling ends.
        Rest();
    }
    // The check lets emission be switched on once, as the countdown crosses zero, not in every
    // later frame. The wait must therefore be above zero for emission to return.
    if (m_elapsingResetTime > 0.0f) {
        m_elapsingResetTime -= Time::Delta();
        if (m_elapsingResetTime <= 0.0f) {
            SetEmitting(true);
        }
    }
}

void CandyTrailParticles::SetColor(Color color) {
    if (m_trail) {
        std::vector<Gradient::Key> keys = m_trail->color.Keys();
        for (Gradient::Key& key : keys) {
            // Each key keeps its own alpha, so the streak fades as before; the alpha of the given
            // color counts only for the large streak and the dust.
            key.color = color.WithAlpha(key.color.a);
        }
        m_trail->color = Gradient(std::move(keys));
    }
    if (m_trailLarge) {
        m_trailLarge->material.color = color;
    }
    if (m_dustParticles) {
        m_dustParticles->startColor = color;
    }
}

void CandyTrailParticles::OnTeleported() {
    // Emission stops before the wipe, so the cleared trails do not start again at once. The dust
    // is stopped but not wiped here.
    Rest();
    ForEachTrail([](TrailRenderer& trail) { trail.Clear(); });
}

void CandyTrailParticles::Rest() {
    SetEmitting(false);
    m_elapsingResetTime = m_resetSeconds;
}

void CandyTrailParticles::SetEmitting(bool emitting) {
    ForEachTrail([&](TrailRenderer& trail) { trail.emitting = emitting; });
    if (!m_dustParticles) {
        return;
    }
    if (emitting) {
        m_dustParticles->Play();
    } else {
        m_dustParticles->Stop();
    }
}

void CandyTrailParticles::ForEachTrail(const std::function<void(TrailRenderer&)>& action) const {
    for (const Ref<TrailRenderer>& trail : {m_trail, m_trailLarge}) {
        if (trail) {
            action(*trail);
        }
    }
}

}  // namespace Tandwick
