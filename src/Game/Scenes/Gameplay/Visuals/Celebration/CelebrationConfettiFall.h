#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class CameraPlaneSticker;

/// The confetti of a perfect level. It goes on falling over the result screen.
class CelebrationConfettiFall final : public Component {
public:
    void PlaceBefore(const SceneObject& camera, float distance);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<CameraPlaneSticker> m_cameraPlaneSticker;
    float m_resultScreenZ = 3.0f;

    COMPONENT(CelebrationConfettiFall, Component, (m_cameraPlaneSticker, m_resultScreenZ))
};

}  // namespace Tandwick
