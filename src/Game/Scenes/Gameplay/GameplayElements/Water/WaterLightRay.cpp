/*
 * Shows rays of light in the water and drops new ones at random intervals. A ray takes a random
 * clip when enabled and lives as long as that clip. After the frame's updates it hands the water
 * level and wave phase to its material, so that the cut matches the surface.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterLightRay.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterWave.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {

REGISTER_COMPONENT(WaterLightRay);
REGISTER_COMPONENT(WaterLightRaySpawner);

void WaterLightRay::OnEnable() {
    m_animation->Stop();
    // A ray without clips gets no end from here, as its lifetime is that of the clip.
    if (!m_randomClips.empty()) {
        const Asset<Clip> clip = TakeRandom(m_randomClips, RandomStream::Cosmetic);
        m_animation->SetAndAutoPlay(clip);
        Object().Destroy(clip->Length());
    }
}

void WaterLightRay::OnLateUpdate() {
    if (m_surface.ShowsNow()) {
        FollowSurface();
    }
}

void WaterLightRay::OnPrepareDraw() {
    if (m_surface.Owed()) {
        FollowSurface();
    }
}

void WaterLightRay::FollowSurface() {
    const Ref<Water> water = ObjectTracker::GetAny<Water>();
    const Ref<WaterWaveMask> mask = ObjectTracker::GetAny<WaterWaveMask>();
    if (water && mask) {
        mask->UpdateMaterialProperties(m_spriteRenderer->material, water->currentWaterLevel());
    }
}

void WaterLightRaySpawner::OnUpdate() {
    m_spawnDelay -= Time::Delta();
    if (m_spawnDelay > 0.0f) {
        return;
    }
    // The countdown starts from a fresh value, so the overshoot of the last one is dropped. As it
    // begins at zero, the first ray falls on the first update.
    m_spawnDelay = Random::Range(m_spawnDelayRandom.x, m_spawnDelayRandom.y, RandomStream::Cosmetic);
    WaterLightRay& ray = TakeRandom(m_rayTemplates, RandomStream::Cosmetic).Instantiate(m_container);
    if (const Ref<LevelInfo> level = ObjectTracker::GetAny<LevelInfo>()) {
        // Half the level's width to either side of the parent's origin: a level 10 wide gives x
        // from -5 to 5.
        ray.Object().SetLocalPosition(
            Vec3(Random::Range(-1.0f, 1.0f, RandomStream::Cosmetic) * 0.5f * level->size.x, 0.0f, 0.0f));
    }
}

}  // namespace Tandwick
