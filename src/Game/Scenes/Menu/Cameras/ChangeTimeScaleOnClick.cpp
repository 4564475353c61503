#include "Game/Scenes/Menu/Cameras/ChangeTimeScaleOnClick.h"

#include "Engine/Input/Input.h"
#include "Game/Scenes/Shared/AnimationSpeedUpConfig.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(ChangeTimeScaleOnClick);

void ChangeTimeScaleOnClick::Hold() {
    m_clickTime = Time::RealtimeSinceStartup();
    Time::SetScale(Services::Get<AnimationSpeedUpConfig>().factor);
}

void ChangeTimeScaleOnClick::OnUpdate() {
    const auto& config = Services::Get<AnimationSpeedUpConfig>();
    if (Input::IsPointerHeld()) {
        Hold();
    } else if (Time::RealtimeSinceStartup() - m_clickTime > config.persistTime &&
               Approximately(Time::Scale(), config.factor)) {
        // Any other scale is somebody else's.
        Time::SetScale(1);
    }
}

void ChangeTimeScaleOnClick::OnDisable() {
    Time::SetScale(1);
}

}  // namespace Tandwick
