#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Keeps an object on a plane of the world, at the spot that lies under a fixed point of the screen.
class CameraPlaneSticker final : public Component {
public:
    Vec3 planeNormal{0, 0, -1};
    Vec3 planeCenter{0};
    /// Also turns the object as the camera is turned.
    bool lookAtCamera = false;

private:
    void OnEnable() override { Stick(); }
    void OnLateUpdate() override { Stick(); }
    /// After the camera director.
    int UpdateOrder() const override { return 9100; }

    void Stick();

    /// Its own object when empty.
    Ref<SceneObject> m_positionRoot;
    /// In shares of the screen, from the bottom left.
    Vec2 m_screenViewPosition{0.5f};

    COMPONENT(CameraPlaneSticker, Component,
              (m_positionRoot, m_screenViewPosition, planeNormal, planeCenter, lookAtCamera))
};

}  // namespace Tandwick
