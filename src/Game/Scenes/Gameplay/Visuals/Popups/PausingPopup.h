#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// A window over the level, which is paused meanwhile. Its object is inactive while it is hidden.
class PausingPopup : public Component {
public:
    void Hide();

protected:
    /// Being shown counts, and being hidden does not.
    bool IsVisible() const { return m_visible; }
    float FadeDuration() const { return m_fadeDuration; }
    void Appear();

private:
    void OnCreate() final;
    void SetVisible(bool visible);
    Task<> FinishHiding();

    /// The interface behind it, which fades away meanwhile.
    std::vector<Ref<SceneObject>> m_uiToFade;
    float m_fadeDuration = 0.3f;
    bool m_visible = false;

    COMPONENT(PausingPopup, Component, (m_uiToFade, m_fadeDuration), (Hide))
};

}  // namespace Tandwick
