#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class SpriteRenderer;

/// The candy's picture in a lantern. It grows in, breathes, and shrinks away.
class LanternScalingCandy final : public Component {
public:
    /// Takes the body's sprite, so that a skin or half a candy shows as what it is.
    void CopyLookOf(const SceneObject& body);

    void Enable();
    void Disable();
    /// Ends in Disable.
    void PlayDisableAnimation();

private:
    void OnCreate() override;
    void StopAnimations();
    Tween ScaleAndFade(float scale, float alpha, float seconds);

    Ref<SpriteRenderer> m_spriteRenderer;
    Ref<SceneObject> m_scalingTransform;
    /// The seconds of a breath in, or out.
    float m_scaleSpeed = 1.0f;
    float m_scaleDelta = 0.2f;
    float m_introTime = 0.5f;
    float m_outroTime = 0.5f;

    /// The picture's own colour, which it fades in to.
    Color m_color;
    Tween m_transition;
    Tween m_breathing;

    COMPONENT(LanternScalingCandy, Component,
              (m_spriteRenderer, m_scalingTransform, m_scaleSpeed, m_scaleDelta, m_introTime, m_outroTime))
};

}  // namespace Tandwick
