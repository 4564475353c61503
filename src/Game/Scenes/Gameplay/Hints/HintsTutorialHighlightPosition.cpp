/*
 * Each late update turns the hint button's world position into a place on this canvas and moves
 * the highlight there.
 */
#include "Game/Scenes/Gameplay/Hints/HintsTutorialHighlightPosition.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/RectTransform.h"

namespace Tandwick {

REGISTER_COMPONENT(HintsTutorialHighlightPosition);

void HintsTutorialHighlightPosition::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (camera && m_highlight && m_highlight->IsActive()) {
        // Viewport coordinates run from 0 to 1, so 0.5 is taken off for the middle anchor: 0.75
        // across a width of 1000 gives 250.
        const Vec2 viewportPoint = camera->WorldToViewportPoint(m_hintButton->Position());
        m_highlight->RequireRect().SetAnchoredPosition((viewportPoint - 0.5f) * UiRect().Size());
    }
}

}  // namespace Tandwick
