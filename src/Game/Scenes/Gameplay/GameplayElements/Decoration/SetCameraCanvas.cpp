/*
 * Switches the canvas on the same object to camera mode and hands it the main camera, once at
 * start. If either is missing, it logs an error and changes nothing.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Decoration/SetCameraCanvas.h"

#include "Engine/Ui/Canvas.h"

namespace Tandwick {

REGISTER_COMPONENT(SetCameraCanvas);

void SetCameraCanvas::OnStart() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Canvas> canvas = Object().Get<Canvas>();
    if (!camera) {
        Log::Error("No main camera found in the scene.");
    } else if (!canvas) {
        Log::Error("No Canvas component found on this game object.");
    } else {
        canvas->mode = CanvasMode::Camera;
        canvas->camera = camera;
    }
}

}  // namespace Tandwick
