/*
 * Gathers the sprite renderers below its object once, on creation, and writes the water's height
 * and wave into the material of each.
 */
#include "Game/Scenes/Shared/Notepad/AdditionalDoodle.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(AdditionalDoodle);

namespace {

// Set on creation, so that the ink stays dry until a caller gives the water's real height.
constexpr float kDryLevelHeight = -1000;

}  // namespace

void AdditionalDoodle::OnCreate() {
    ObjectTracker::Track(*this);
    m_doodles = Object().GetAllInChildren<SpriteRenderer>(true);
    SetWaterLine(kDryLevelHeight);
}

void AdditionalDoodle::SetWaterLine(float height, float waveOffset, float waveGlobalPositionX) {
    for (const Ref<SpriteRenderer>& doodle : m_doodles) {
        doodle->material.SetFloat("_BaseHeight", height);
        doodle->material.SetFloat("_WaveOffset", waveOffset);
        doodle->material.SetFloat("_WaveGlobalPositionX", waveGlobalPositionX);
    }
}

}  // namespace Tandwick
