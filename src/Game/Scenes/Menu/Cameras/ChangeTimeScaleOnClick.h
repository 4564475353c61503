#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

struct AnimationSpeedUpConfig;

/// Runs time faster while a finger is down and for a moment after, so that an impatient player can hurry a sequence.
class ChangeTimeScaleOnClick final : public Component {
public:
    /// Counts as a finger held down in this frame.
    void Hold();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// In real seconds since start-up.
    double m_clickTime = 0;
    const AnimationSpeedUpConfig* m_config = nullptr;

    COMPONENT(ChangeTimeScaleOnClick, Component, ())
};

}  // namespace Tandwick
