/*
 * Speeds time up while the pointer is held, and returns it to 1 once persistTime has passed since
 * the last held frame. The wait is measured in real time, so the faster scale does not shorten it.
 */
#include "Game/Scenes/Menu/Cameras/ChangeTimeScaleOnClick.h"

#include "Engine/Input/Input.h"
#include "Game/Scenes/Shared/AnimationSpeedUpConfig.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(ChangeTimeScaleOnClick);

void ChangeTimeScaleOnClick::OnCreate() {
    m_config = &Services::Get<AnimationSpeedUpConfig>();
}

void ChangeTimeScaleOnClick::Hold() {
    m_clickTime = Time::RealtimeSinceStartup();
    Time::SetScale(m_config->factor);
}

void ChangeTimeScaleOnClick::OnUpdate() {
    if (Input::IsPointerHeld()) {
        Hold();
    } else if (Time::RealtimeSinceStartup() - m_clickTime > m_config->persistTime &&
               Approximately(Time::Scale(), m_config->factor)) {
        // Any other scale is somebody else's.
        Time::SetScale(1);
    }
}

// Without this, disabling during a hold would leave the game running fast.
void ChangeTimeScaleOnClick::OnDisable() {
    Time::SetScale(1);
}

}  // namespace Tandwick
