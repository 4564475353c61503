#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class VirtualCamera;

/// Sizes an orthographic view so that an area just fits a screen of any shape.
class OrthoCameraSize final : public Component {
public:
    Vec2 areaSize{};

private:
    void OnEnable() override { Refresh(); }
    void OnUpdate() override { Refresh(); }
    void Refresh();

    Ref<VirtualCamera> m_virtualCamera;

    COMPONENT(OrthoCameraSize, Component, (areaSize, m_virtualCamera))
};

}  // namespace Tandwick
