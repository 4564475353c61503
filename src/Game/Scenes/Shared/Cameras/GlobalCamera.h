#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Tandwick {

class Camera;
class CameraDirector;

/// The one camera rig that renders every scene. Scenes steer it with virtual cameras.
class GlobalCamera final : public Component {
public:
    /// Empty until the first SceneCamera has woken.
    static Ref<GlobalCamera> instance();

    Camera& mainCamera() const;
    CameraDirector& cameraDirector() const;

private:
    void OnCreate() override;

    Ref<Camera> m_mainCamera;
    Ref<CameraDirector> m_cameraDirector;

    COMPONENT(GlobalCamera, Component, (m_mainCamera, m_cameraDirector))
};

/// A scene's request for the rig: makes it if there is none yet, and goes away.
class SceneCamera final : public Component {
private:
    void OnCreate() override;

    Template<GlobalCamera> m_globalCameraTemplate;

    COMPONENT(SceneCamera, Component, (m_globalCameraTemplate))
};

/// Whether the object's position is strictly inside the rig's picture. False when there is no rig.
bool IsVisibleByGlobalCamera(const SceneObject& object);

}  // namespace Tandwick
