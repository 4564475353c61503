/*
 * Moves the strips of waves and keeps the phase that everything cut off by the surface shares. A
 * WaterWave adds its travel to the mask in OnUpdate, and the mask passes the phase and the water
 * level to the doodles in OnLateUpdate, after that travel is in. Light rays ask the mask to fill
 * their material instead.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterWave.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"
#include "Game/Scenes/Shared/Notepad/AdditionalDoodle.h"

namespace Tandwick {

REGISTER_COMPONENT(WaterWaveMask);
REGISTER_COMPONENT(WaterWave);

void WaterWaveMask::OnCreate() {
    ObjectTracker::Track(*this);
}

void WaterWaveMask::UpdateMaterialProperties(Material& material, float waterLevel) const {
    material.SetFloat("_BaseHeight", waterLevel);
    material.SetFloat("_WaveOffset", waveOffset());
    material.SetFloat("_WaveGlobalPositionX", waveGlobalPosition());
}

void WaterWaveMask::OnLateUpdate() {
    if (m_doodlesLine.ShowsNow()) {
        TellDoodles();
    }
}

void WaterWaveMask::OnPrepareDraw() {
    if (m_doodlesLine.Owed()) {
        TellDoodles();
    }
}

void WaterWaveMask::TellDoodles() const {
    const Ref<Water> water = ObjectTracker::GetAny<Water>();
    if (!water) {
        return;
    }
    for (AdditionalDoodle& doodle : ObjectTracker::Get<AdditionalDoodle>()) {
        doodle.SetWaterLine(water->currentWaterLevel(), waveOffset(), waveGlobalPosition());
    }
}

void WaterWave::OnUpdate() {
    const float travel = m_speed * Time::Delta();
    const float tileWidth = m_spriteRenderer->sprite->size.x / m_spriteRenderer->sprite->pixelsPerUnit;
    Vec2 position = Object().LocalPosition2D();
    // The remainder keeps its sign, so both directions wrap. With tiles 5 wide, 5.2 becomes 0.2
    // and -5.2 becomes -0.2.
    position.x = std::fmod(position.x + travel, tileWidth);
    Object().SetLocalPosition(position);
    if (m_waterWaveMask) {
        // The mask gets the travel and not the wrapped position, so its phase does not jump.
        // Strips that share a mask add up.
        m_waterWaveMask->UpdateState(travel);
    }
}

}  // namespace Tandwick
