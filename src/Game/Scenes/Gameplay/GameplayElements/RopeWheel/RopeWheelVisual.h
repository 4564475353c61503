/*
 * Declares the component with the tween settings it is given and the little it remembers: the
 * state last shown and whether the glow is on. Both are compared with new values, so that tweens
 * start only on a change.
 */
#pragma once

#include <optional>
#include <vector>
#include "Engine/Animation/Ease.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class RopeWheel;
class SpriteRenderer;

/// Shows whether a rope wheel can be turned, and lets its handles take touches only then.
class RopeWheelVisual final : public Component {
public:
    // Connected has an uncut rope, NotConnected only an enabled hook, and Unusable neither.
    enum class State { NotConnected, Connected, Unusable };

private:
    void OnStart() override;
    void OnLateUpdate() override;

    State StateOfWheel() const;
    void Show(State state, bool immediately);
    void SetGlow(bool glowing);

    Ref<RopeWheel> m_ropeWheel;
    Ref<SpriteRenderer> m_glow;
    // Also passed to the touch zones as their fade duration.
    float m_glowFadeDuration = 0.2f;
    Ease m_glowFadeEase = Ease::Linear;
    std::vector<Ref<SceneObject>> m_handleObjects;
    float m_handleAnimationDuration = 0.2f;
    Ease m_handleAnimationEase = Ease::Linear;
    float m_unusableAlpha = 0.5f;
    float m_unusableFadeDuration = 0.2f;
    Ease m_unusableFadeEase = Ease::Linear;
    std::vector<Ref<SpriteRenderer>> m_objectsToFadeOnUnusable;

    // Empty until the first late update, which is how the first state is known to need no
    // animation.
    std::optional<State> m_state;
    bool m_glowActive = false;

    COMPONENT(RopeWheelVisual, Component,
              (m_ropeWheel, m_glow, m_glowFadeDuration, m_glowFadeEase, m_handleObjects, m_handleAnimationDuration,
               m_handleAnimationEase, m_unusableAlpha, m_unusableFadeDuration, m_unusableFadeEase,
               m_objectsToFadeOnUnusable))
};

}  // namespace Tandwick
