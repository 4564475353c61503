/*
 * Sizes the canvas to the screen's shape, then scales its object to offset the new height.
 */
#include "Game/Scenes/Menu/Cameras/ScreenSpaceCanvasScaler.h"

#include "Engine/Core/Screen.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Canvas.h"

namespace Tandwick {

REGISTER_COMPONENT(ScreenSpaceCanvasScaler);

void ScreenSpaceCanvasScaler::Fit() {
    const Vec2 size = glm::max(Screen::Size(), Vec2(1)) / Canvas::ScaleToFit(m_referenceResolution);
    UiRect().SetSize(size);
    // A height of 2600 against 2340 scales by 0.9, and 2600 × 0.9 is 2340 again.
    Object().SetLocalScale(m_baseScale * m_referenceResolution.y / size.y);
}

}  // namespace Tandwick
