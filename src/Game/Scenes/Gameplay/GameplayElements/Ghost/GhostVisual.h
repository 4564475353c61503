#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class Ghost;
class GhostCloudsVfx;
class SpriteRenderer;

/// Shows a bobbing ghost, or the clouds around the element that it has become.
class GhostVisual final : public Component {
    struct AnimationInfo {
        float duration = 0.5f;
        Ease ease = Ease::Linear;

        RECORD(AnimationInfo, (duration, ease))
    };

    struct GhostAnimationInfo {
        float duration = 0.5f;
        Vec2 startMovePosition{};
        Vec2 endMovePosition{};
        Ease scaleEase = Ease::Linear;
        Ease moveEase = Ease::Linear;
        Ease alphaEase = Ease::Linear;

        RECORD(GhostAnimationInfo, (duration, startMovePosition, endMovePosition, scaleEase, moveEase, alphaEase))
    };

    void OnStart() override;
    void OnLateUpdate() override;

    void OnBeforeOptionChanged(int oldOption, int newOption);
    void OnOptionChanged(int oldOption, int currentOption);
    void ShowGhost(bool shown, bool immediate);

    Ref<Ghost> m_ghost;
    /// The sprite bobs inside the object that comes and goes.
    Ref<SpriteRenderer> m_ghostSprite;
    Ref<SceneObject> m_ghostSpriteTransform;
    Ref<GhostCloudsVfx> m_clouds;
    GhostAnimationInfo m_ghostInAnimation;
    GhostAnimationInfo m_ghostOutAnimation;
    AnimationInfo m_elementInAnimation;
    float m_ghostFloatAmplitude = 0.1f;
    float m_ghostFloatFrequency = 1.0f;
    float m_ghostFloatRandomOffset = 0.5f;
    /// Replaces the frequency by a random one, so that ghosts drift apart.
    bool m_ghostFloatAssignRandomOffsetOnStart = true;

    COMPONENT(GhostVisual, Component,
              (m_ghost, m_ghostSprite, m_ghostSpriteTransform, m_clouds, m_ghostInAnimation, m_ghostOutAnimation,
               m_elementInAnimation, m_ghostFloatAmplitude, m_ghostFloatFrequency, m_ghostFloatRandomOffset,
               m_ghostFloatAssignRandomOffsetOnStart))
};

}  // namespace Tandwick
