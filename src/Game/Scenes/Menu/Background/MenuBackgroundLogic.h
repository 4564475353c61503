#pragma once

#include "Engine/Data/Asset.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

struct Sprite;

/// Knows which picture stands behind the menus, and how far a change to it has faded. It follows the active month.
class MenuBackgroundLogic final : public Component {
public:
    /// Changes the picture at once.
    void Set(Asset<Sprite> sprite);
    /// Cross-fades after a moment, from the present picture unless another is given.
    void AnimateTo(Asset<Sprite> spriteNew, Asset<Sprite> spriteOld = {});

    const Asset<Sprite>& currentSprite() const { return m_currentSprite; }
    const Asset<Sprite>& previousSprite() const { return m_previousSprite; }
    /// The opacity of the previous picture over the current one.
    float transitionAlpha() const { return m_transitionAlpha; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Task<> BeginFade(Asset<Sprite> spriteNew, Asset<Sprite> spriteOld);

    Asset<Sprite> m_currentSprite;
    Asset<Sprite> m_previousSprite;
    float m_transitionAlpha = 0;
    TaskHandle m_pendingFade;

    COMPONENT(MenuBackgroundLogic, Component, ())
};

}  // namespace Tandwick
