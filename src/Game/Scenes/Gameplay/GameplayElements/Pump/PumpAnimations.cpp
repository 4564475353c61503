/*
 * Plays a pump's squeeze and its puff of particles in two stages. The pump's signal starts the
 * optional effects and sets the animator's trigger. The particles wait for the clip to call
 * OnSpawnPumpParticles, which picks the air or water pool and aims a pooled puff the way the pump
 * blows.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Pump/PumpAnimations.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Pump/Pump.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {

namespace {

REGISTER_COMPONENT(PumpAnimations);

}  // namespace

void PumpAnimations::OnEnable() {
    WhileEnabled().Keep(m_pump->onActivated.Connect([this](Vec2) { OnPumpActivated(); }));
}

void PumpAnimations::OnPumpActivated() {
    if (m_onPumpActivatedEffects) {
        m_onPumpActivatedEffects->Play();
    }
    m_animator->SetTrigger("OnPumpActivated");
}

void PumpAnimations::OnSpawnPumpParticles() {
    // With no water template, a pump under water falls back to the air puff.
    ParticleSystemPool* const pool = Puffs(m_blowParticlesWaterTemplate && IsUnderWater());
    if (!pool) {
        return;
    }
    ParticleSystemPoolObject& puff = pool->Get();
    LevelSpace::SetPosition(puff.Object(), LevelSpace::PositionOf(m_pump->Object()));
    puff.Object().SetLocalAngle(AngleOf(LevelSpace::RightOf(m_pump->Object())));
    puff.Play();
}

ParticleSystemPool* PumpAnimations::Puffs(bool underWater) {
    std::optional<ParticleSystemPool>& pool = underWater ? m_waterPuffs : m_airPuffs;
    const Template<ParticleSystemPoolObject>& puff =
        underWater ? m_blowParticlesWaterTemplate : m_blowParticlesAirTemplate;
    // A pool is made at its first use and then kept. A missing template leaves it empty, and the
    // caller gets null.
    if (!pool && puff) {
        pool.emplace(puff, Object().GetInParents<LevelInfo>()->effectsContainer(), *this);
    }
    return pool ? &*pool : nullptr;
}

bool PumpAnimations::IsUnderWater() const {
    constexpr float kLeastDepth = 0.5f;
    const Ref<Water> water = ObjectTracker::GetAny<Water>();
    // With the water at a height of 3, a pump counts as under water only below 2.5; at exactly 2.5
    // it still blows air.
    return water && m_pump->Object().LocalPosition().y < water->Object().LocalPosition().y - kLeastDepth;
}

}  // namespace Tandwick
