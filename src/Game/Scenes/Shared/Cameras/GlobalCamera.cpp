/*
 * Shares one camera rig between scenes through the service locator. A SceneCamera that finds no
 * rig instantiates one and makes it outlast the scene, and the rig registers itself as it is
 * created. Later SceneCameras find it there and only remove themselves.
 */
#include "Game/Scenes/Shared/Cameras/GlobalCamera.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/CameraDirector.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(GlobalCamera);
REGISTER_COMPONENT(SceneCamera);

Ref<GlobalCamera> GlobalCamera::instance() {
    return Services::TryGet<GlobalCamera>();
}

Camera& GlobalCamera::mainCamera() const {
    return *m_mainCamera;
}

CameraDirector& GlobalCamera::cameraDirector() const {
    return *m_cameraDirector;
}

void GlobalCamera::OnCreate() {
    Services::Set<GlobalCamera>(Ref(this));
}

void SceneCamera::OnCreate() {
    if (!GlobalCamera::instance()) {
        m_globalCameraTemplate.Instantiate().Object().MakePersistent();
    }
    Object().Destroy();
}

bool IsVisibleByGlobalCamera(const SceneObject& object) {
    const Ref<GlobalCamera> rig = GlobalCamera::instance();
    if (!rig) {
        return false;
    }
    const Vec3 point = rig->mainCamera().WorldToViewportPoint(object.Position());
    // Tests the position alone: an object centred at x = 1.02 is not visible, even if its edge
    // shows.
    return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

}  // namespace Tandwick
