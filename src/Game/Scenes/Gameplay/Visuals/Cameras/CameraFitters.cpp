#include "Game/Scenes/Gameplay/Visuals/Cameras/CameraFitters.h"

#include "Engine/Core/Screen.h"
#include "Engine/Graphics/VirtualCamera.h"

namespace Tandwick {

REGISTER_COMPONENT(OrthoCameraSize);
REGISTER_COMPONENT(PerspectiveCameraAngle);

namespace {

float ScreenAspect() {
    return Screen::Size().x / Screen::Size().y;
}

}  // namespace

void OrthoCameraSize::Refresh() {
    m_virtualCamera->orthographicSize = 0.5f * std::max(areaSize.y, areaSize.x / ScreenAspect());
}

void PerspectiveCameraAngle::Refresh() {
    const float halfWidth = std::tan(m_minAlternativeAngle * 0.5f * kDegToRad);
    const float narrowestAngle = 2.0f * std::atan(halfWidth / ScreenAspect()) * kRadToDeg;
    m_virtualCamera->fieldOfView = std::max(m_desiredAngle, narrowestAngle);
}

}  // namespace Tandwick
