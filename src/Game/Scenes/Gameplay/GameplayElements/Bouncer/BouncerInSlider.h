#pragma once

#include "Engine/Animation/Tween.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/Bouncer.h"

namespace Tandwick {

class OutlineEffect;

/// Outlines a bouncer on a rail while it is dragged, and rattles its handle when it is taken and let go.
class BouncerInSlider final : public Component {
public:
    /// Previews draw the wide variant with a picture of its own.
    bool isWide() const { return m_isWide; }

private:
    void OnStart() override;

    void OnDragStart();
    void OnDragEnd();
    void ShakeHandle();

    Ref<SliderWithBouncer> m_slider;
    Ref<OutlineEffect> m_outlineEffect;
    Ref<SceneObject> m_handle;
    float m_handleShakeDuration = 0.0f;
    /// Degrees about each axis.
    Vec3 m_handleShakeStrength{};
    int m_handleShakeVibrato = 10;
    bool m_isWide = false;

    Tween m_tweener;

    COMPONENT(BouncerInSlider, Component,
              (m_slider, m_outlineEffect, m_handle, m_handleShakeDuration, m_handleShakeStrength, m_handleShakeVibrato,
               m_isWide))
};

}  // namespace Tandwick
