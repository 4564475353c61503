/*
 * Turns one tap on a plug into a lower water target and an opening animation. OnStart finds the
 * water and hands it to the animations, and until then taps are refused.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterPlug.h"

#include "Game/Scenes/Gameplay/GameplayElements/Water/Water.h"
#include "Game/Scenes/Gameplay/GameplayElements/Water/WaterPlugAnimations.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Game/Scenes/Gameplay/Logic/TouchZone.h"

namespace Tandwick {

REGISTER_COMPONENT(WaterPlug);
REGISTER_PAUSE(WaterPlug);

void WaterPlug::OnCreate() {
    m_pointAttached = Object().Get<MaterialPointAttached>();
    m_touchZone->Initialize(m_pointAttached);
    ObjectTracker::Track(*this);
}

void WaterPlug::OnEnable() {
    InputManager::Listen(*this);
}

void WaterPlug::OnStart() {
    m_water = ObjectTracker::GetAny<Water>();
    m_animations->SetWater(m_water);
}

void WaterPlug::SetPaused(bool paused) {
    m_animations->SetPaused(paused);
}

bool WaterPlug::OnTouchDown(int, Vec2 position) {
    // A refused tap returns false and leaves the plug unused.
    if (m_used || !m_water || !m_touchZone->IsPointInside(position)) {
        return false;
    }
    const float height = m_pointAttached->Point().position.y;
    const float target = m_water->GetTargetWaterLevel();
    // In a replay this is the level that the hint recorded for this step, which it sets again after the touch.
    m_water->SetTargetWaterLevel(std::min(target, height));
    m_used = true;
    // The whirlpool needs water down to the plug. With a target of 5, a plug at 2 lowers it to 2
    // with suction, while one at 7 leaves it at 5 and just opens.
    m_animations->PlayOpening(height <= target);
    return true;
}

}  // namespace Tandwick
