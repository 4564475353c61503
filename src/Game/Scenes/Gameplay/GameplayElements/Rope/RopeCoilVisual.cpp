/*
 * Blends two key states into one coil look on each update and writes it to the scale of one object
 * and to three floats of a sprite's material. The wheel's rope reading drives the blend.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Rope/RopeCoilVisual.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/GameplayElements/RopeWheel/RopeWheel.h"

namespace Tandwick {

REGISTER_COMPONENT(RopeCoilVisual);

RopeCoilVisual::KeyData RopeCoilVisual::InterpolateKeys(const KeyData& a, const KeyData& b, float t) {
    return {Lerp(a.scale, b.scale, t), Lerp(a.coilsAmount, b.coilsAmount, t),
            Lerp(a.segmentsAmount, b.segmentsAmount, t), Lerp(a.randomness, b.randomness, t)};
}

void RopeCoilVisual::OnUpdate() {
    if (m_wheel) {
        // The reading is inverted: 1 gives t = 0 and the least twine, 0.25 gives t = 0.75.
        SetValuesFromT(1.0f - m_wheel->NormalizedRopeLength());
    }
}

void RopeCoilVisual::SetValuesFromKey(const KeyData& key) {
    m_scaleRoot->SetLocalScale(key.scale);
    m_renderer->material.SetFloat("_CoilsAmount", key.coilsAmount);
    m_renderer->material.SetFloat("_SegmentsAmount", key.segmentsAmount);
    m_renderer->material.SetFloat("_RandomnessForce", key.randomness);
}

}  // namespace Tandwick
