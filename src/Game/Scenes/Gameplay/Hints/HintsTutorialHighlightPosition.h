#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// On a canvas that covers the screen: keeps a highlight over the hint button, which lies in the world.
class HintsTutorialHighlightPosition final : public Component {
private:
    void OnLateUpdate() override;

    Ref<SceneObject> m_hintButton;
    /// A child, anchored in the middle.
    Ref<SceneObject> m_highlight;

    COMPONENT(HintsTutorialHighlightPosition, Component, (m_hintButton, m_highlight))
};

}  // namespace Tandwick
