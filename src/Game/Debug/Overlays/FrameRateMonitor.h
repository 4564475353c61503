#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Text;

/// Shows the frame rate, the slowest frame, the draw calls and the memory in use. A service, hidden at first.
class FrameRateMonitor final : public Component {
public:
    void Toggle() { Object().SetActive(!Object().IsActive()); }

private:
    void OnUpdate() override;

    Ref<Text> m_figures;
    int m_frames = 0;
    float m_seconds = 0.0f;
    float m_slowest = 0.0f;

    COMPONENT(FrameRateMonitor, Component, (m_figures))
};

}  // namespace Tandwick
