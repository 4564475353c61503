#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/EnvironmentButton.h"

namespace Tandwick {

/// Flips gravity in place of the screen's own button, and shows with an arrow which way it points.
class GravitySwitcherEnvironmentButton final : public EnvironmentButton {
public:
    static bool isGravityFlipped();
    static void OnSwitchGravityPressed();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPressed() override { OnSwitchGravityPressed(); }
    void ShowState() override;

    Ref<SceneObject> m_arrowContainer;

    COMPONENT(GravitySwitcherEnvironmentButton, EnvironmentButton, (m_arrowContainer))
};

}  // namespace Tandwick
