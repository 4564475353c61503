/*
 * Recomputes the size of an orthographic camera from the wanted area and the screen's aspect.
 */
#include "Game/Scenes/Gameplay/Visuals/Cameras/CameraFitters.h"

#include "Engine/Core/Screen.h"
#include "Engine/Graphics/VirtualCamera.h"

namespace Tandwick {

REGISTER_COMPONENT(OrthoCameraSize);

namespace {

float ScreenAspect() {
    return Screen::Size().x / Screen::Size().y;
}

}  // namespace

void OrthoCameraSize::Refresh() {
    // The size is half the view's height. An area of 16 by 9 on a 4:3 screen needs a height of 12
    // to fit its width, so the size is 6.
    m_virtualCamera->orthographicSize = 0.5f * std::max(areaSize.y, areaSize.x / ScreenAspect());
}

}  // namespace Tandwick
