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

/// Gives a perspective view its vertical angle, widened on a screen so narrow that the horizontal one would be small.
class PerspectiveCameraAngle final : public Component {
private:
    void OnEnable() override { Refresh(); }
    void OnUpdate() override { Refresh(); }
    void Refresh();

    float m_desiredAngle = 75.0f;
    float m_minAlternativeAngle = 45.0f;
    Ref<VirtualCamera> m_virtualCamera;

    COMPONENT(PerspectiveCameraAngle, Component, (m_desiredAngle, m_minAlternativeAngle, m_virtualCamera))
};

}  // namespace Tandwick
