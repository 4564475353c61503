#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"

namespace Tandwick {

/// Marks a body that magic paths carry. On one it is weightless, and glitters.
class MagicPathTarget final : public ElementTarget<MagicPathTarget> {
public:
    bool captured() const { return m_captured; }

    void OnCapturedByMagicPath() { SetCaptured(true); }
    void OnReleasedByMagicPath() { SetCaptured(false); }
    void OnPaused(bool paused) { ShowEffect(m_captured && !paused); }

private:
    void OnCreate() override;

    void SetCaptured(bool captured);
    void ShowEffect(bool shown);

    /// May be missing.
    Ref<SceneObject> m_visualEffect;

    float m_normalGravity = 0.0f;
    bool m_captured = false;

    COMPONENT(MagicPathTarget, Component, (m_visualEffect))
};

}  // namespace Tandwick
