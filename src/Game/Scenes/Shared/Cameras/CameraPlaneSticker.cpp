/*
 * Casts a ray from the camera through a fixed point of the screen and moves the object to where
 * the ray meets the plane.
 */
#include "Game/Scenes/Shared/Cameras/CameraPlaneSticker.h"

#include "Engine/Core/Screen.h"
#include "Engine/Graphics/Camera.h"
#include "Game/Scenes/Shared/Cameras/GlobalCamera.h"

namespace Tandwick {

REGISTER_COMPONENT(CameraPlaneSticker);

void CameraPlaneSticker::Stick() {
    const Ref<GlobalCamera> rig = GlobalCamera::instance();
    const Ref<Camera> camera = rig ? Ref<Camera>(rig->mainCamera()) : Camera::Main();
    if (!camera) {
        return;
    }
    // Less one, so that a share of 1 is the last pixel: 0.5 of a 1080 wide screen gives 539.5.
    const Ray ray = camera->ScreenPointToRay(m_screenViewPosition * (Screen::Size() - 1.0f));
    // A miss becomes 0, which leaves the object where it was.
    const float distance = ray.DistanceToPlane(planeCenter, Normalized(planeNormal)).value_or(0.0f);
    if (distance <= 0) {
        return;
    }
    SceneObject& root = m_positionRoot ? *m_positionRoot : Object();
    root.SetPosition(ray.PointAt(distance));
    if (lookAtCamera) {
        root.SetRotation(camera->Object().Rotation());
    }
}

}  // namespace Tandwick
