#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Canvas;

/// Has a canvas, by default its own object's, seen through the rig's camera.
class AssignCameraToCanvas final : public Component {
private:
    void OnStart() override;

    Ref<Canvas> m_canvas;

    COMPONENT(AssignCameraToCanvas, Component, (m_canvas))
};

}  // namespace Tandwick
