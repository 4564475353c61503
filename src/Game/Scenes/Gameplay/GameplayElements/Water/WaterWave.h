#pragma once

#include "Engine/Graphics/Unshown.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class Material;
class SpriteRenderer;

/// The phase of the waves, for the shaders of whatever is cut off by the surface. It also tells the page's doodles.
class WaterWaveMask final : public Component {
public:
    float waveOffset() const { return 19.08f; }
    float waveGlobalPosition() const { return m_wavePosition * m_speedModifier; }
    /// The waves have travelled this much further.
    void UpdateState(float delta) { m_wavePosition += delta; }
    /// The level is in the world.
    void UpdateMaterialProperties(Material& material, float waterLevel) const;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnPrepareDraw() override;
    void TellDoodles() const;

    float m_speedModifier = 1.0f;

    float m_wavePosition = 0.0f;
    /// Where frames are not drawn, the doodles are told only for a picture.
    Unshown m_doodlesLine;

    COMPONENT(WaterWaveMask, Component, (m_speedModifier))
};

/// Slides a tiled strip of waves sideways for ever, by jumping back a tile at a time.
class WaterWave final : public Component {
    void OnUpdate() override;

    /// In units a second.
    float m_speed = 0.0f;
    Ref<SpriteRenderer> m_spriteRenderer;
    /// Told of the travel, if there is one.
    Ref<WaterWaveMask> m_waterWaveMask;

    COMPONENT(WaterWave, Component, (m_speed, m_spriteRenderer, m_waterWaveMask))
};

}  // namespace Tandwick
