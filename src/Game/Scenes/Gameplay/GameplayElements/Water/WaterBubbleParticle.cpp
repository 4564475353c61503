/*
 * Starts bubbles in the level's effects container and spawns them at random intervals. The spawner
 * picks a template and calls the Init that chooses a place on the bottom edge, which passes it on
 * in world space to the other Init.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterBubbleParticle.h"

#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {

REGISTER_COMPONENT(WaterBubbleParticle);
REGISTER_COMPONENT(WaterBubbleParticleSpawner);

void WaterBubbleParticle::OnCreate() {
    ObjectTracker::Track(*this);
}

void WaterBubbleParticle::Init(Water& water) {
    const LevelInfo& level = *ObjectTracker::GetAny<LevelInfo>();
    // The level is centred on the origin here: a size of 16 by 10 gives an x from -8 to 8 and a y
    // of -5.
    const Vec2 start = Vec2(Random::Range(-1.0f, 1.0f, RandomStream::Cosmetic), -1.0f) * level.size * 0.5f;
    Init(water, level.effectsContainer().TransformPoint(start));
}

void WaterBubbleParticle::Init(Water& water, Vec3 worldPosition) {
    SceneObject& effects = ObjectTracker::GetAny<LevelInfo>()->effectsContainer();
    m_water = water.Object();
    Object().SetParent(effects);
    // The base class works in the parent's space, hence the conversion.
    BaseWaterParticle::Init(effects.InverseTransformPoint(worldPosition));
}

void WaterBubbleParticleSpawner::OnUpdate() {
    m_spawnDelay -= Time::Delta();
    if (m_spawnDelay > 0.0f) {
        return;
    }
    if (const Ref<Water> water = ObjectTracker::GetAny<Water>()) {
        TakeRandom(m_particleTemplates, RandomStream::Cosmetic).Instantiate(Object()).Init(*water);
    }
    // Drawn again even when there was no water, so the next try also waits.
    m_spawnDelay = Random::Range(m_spawnDelayRandom.x, m_spawnDelayRandom.y, RandomStream::Cosmetic);
}

}  // namespace Tandwick
