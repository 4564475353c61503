/*
 * Turns one tap on a flask into a stream, and the stream's arrival into a higher water target.
 * OnTouchDown starts the animation, which signals RaiseWater when the stream meets the surface.
 * Meanwhile OnUpdate feeds it the water level, and stops it once the water has risen past the
 * mouth.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterSource.h"

#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterStreamAnimation.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Game/Scenes/Gameplay/Logic/TouchZone.h"

namespace Tandwick {

REGISTER_COMPONENT(WaterSource);
REGISTER_PAUSE(WaterSource);

void WaterSource::OnCreate() {
    m_pointAttached = Object().Get<MaterialPointAttached>();
    m_touchZone->Initialize(m_pointAttached);
    m_streamAnimation->streamAppearceAnimationFinished.Connect(*this, &WaterSource::RaiseWater);
    ObjectTracker::Track(*this);
}

void WaterSource::OnEnable() {
    InputManager::Listen(*this);
}

void WaterSource::OnStart() {
    m_water = ObjectTracker::GetAny<Water>();
}

bool WaterSource::isActive() const {
    return m_streamAnimation->streamIsActive();
}

void WaterSource::SetPaused(bool paused) {
    m_streamAnimation->SetPaused(paused);
}

bool WaterSource::OnTouchDown(int, Vec2 position) {
    if (m_used || m_isWaterLevelReached || !m_water || !m_touchZone->IsPointInside(position)) {
        return false;
    }
    m_used = true;
    m_streamAnimation->OpenPlug();
    m_streamAnimation->StartStream();
    return true;
}

void WaterSource::OnUpdate() {
    // Runs once, in the update after the level was found above the mouth.
    if (m_isWaterLevelReached && !m_isFinished) {
        m_streamAnimation->StopStream();
        m_isFinished = true;
    } else if (m_water) {
        m_streamAnimation->SetWaterLevel(m_water->currentWaterLevel());
        // Once finished, the flag stays set even if the water falls again, so a flask that was
        // flooded before its tap stays unusable.
        m_isWaterLevelReached = m_isFinished || m_water->currentWaterLevel() > sourcePoint().y;
    }
}

void WaterSource::RaiseWater() {
    if (!m_isReplayed) {
        // A source never lowers the target: a flask at 3 leaves a target of 5 alone.
        m_water->SetTargetWaterLevel(std::max(m_pointAttached->Point().position.y, m_water->GetTargetWaterLevel()));
    }
}

}  // namespace Tandwick
