#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class SpriteRenderer;

/// The whirlpool over an open plug. Its scale is its diameter.
class WaterSuctionAnimations final : public Component {
public:
    /// It has had to shrink to stay under the surface.
    bool scaleIsDecreasing() const { return m_scaleIsDecreasing; }
    void ClampScale(float scale) { m_clampedScale = scale; }

    void StartSuction();
    void FinishSuction();
    void SetPaused(bool paused);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void AnimateTo(float alpha, float scale, float seconds);

    Ref<SpriteRenderer> m_spriteRenderer;
    float m_startScale = 1.0f;
    float m_maxScale = 1.0f;
    float m_showDuration = 0.0f;
    float m_rotationSpeed = 0.0f;
    float m_hideDuration = 0.0f;

    Tween m_sequence;
    float m_clampedScale = 0.0f;
    bool m_isPaused = false;
    bool m_scaleIsDecreasing = false;

    COMPONENT(WaterSuctionAnimations, Component,
              (m_spriteRenderer, m_startScale, m_maxScale, m_showDuration, m_rotationSpeed, m_hideDuration))
};

}  // namespace Tandwick
