#pragma once

#include "Engine/Graphics/Camera.h"

namespace Tandwick {

/// A view that the real camera may take: its object's pose and a lens. The CameraDirector shows the enabled one with
/// the highest priority, and among equals the one enabled last.
class VirtualCamera final : public Component, public Lens {
public:
    int priority = 0;
    /// How long the change to this view takes, instead of the director's time.
    std::optional<float> blendSeconds;

private:
    void OnEnable() override;
    void OnDisable() override;

    COMPONENT(VirtualCamera, Component,
              (priority, blendSeconds, orthographic, orthographicSize, fieldOfView, nearClip, farClip))
};

}  // namespace Tandwick
