/*
 * Holds the confetti on a plane facing the camera, and moves that plane to a fixed depth while a
 * result screen exists.
 */
#include "Game/Scenes/Gameplay/Visuals/Celebration/CelebrationConfettiFall.h"

#include "Game/Scenes/Menu/ResultScreen/ResultScreenController.h"
#include "Game/Scenes/Shared/Cameras/CameraPlaneSticker.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(CelebrationConfettiFall);

void CelebrationConfettiFall::PlaceBefore(const SceneObject& camera, float distance) {
    m_cameraPlaneSticker->planeNormal = camera.Forward();
    m_cameraPlaneSticker->planeCenter = camera.Position() + camera.Forward() * distance;
    m_cameraPlaneSticker->lookAtCamera = true;
}

void CelebrationConfettiFall::OnCreate() {
    ObjectTracker::Track(*this);
}

void CelebrationConfettiFall::OnUpdate() {
    if (ObjectTracker::Exists<ResultScreenController>()) {
        // Written on every update while the screen exists, so it wins over the depth from
        // PlaceBefore. The plane's x, y and normal stay as they were set.
        m_cameraPlaneSticker->planeCenter.z = m_resultScreenZ;
    }
}

}  // namespace Tandwick
