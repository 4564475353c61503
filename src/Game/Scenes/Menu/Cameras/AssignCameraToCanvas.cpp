/*
 * Hands the global rig's main camera to the canvas once, at start; when there is no rig, the
 * canvas keeps the camera it has.
 */
#include "Game/Scenes/Menu/Cameras/AssignCameraToCanvas.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Ui/Canvas.h"
#include "Game/Scenes/Shared/Cameras/GlobalCamera.h"

namespace Tandwick {

REGISTER_COMPONENT(AssignCameraToCanvas);

void AssignCameraToCanvas::OnStart() {
    const Ref<Canvas> canvas = m_canvas ? m_canvas : Object().Get<Canvas>();
    if (const Ref<GlobalCamera> rig = GlobalCamera::instance()) {
        canvas->camera = rig->mainCamera();
    }
}

}  // namespace Tandwick
