#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/EnvironmentButton.h"

namespace Tandwick {

/// Toggles the attractor in place of the screen's own button, and shows whether it is on.
class AttractorEnvironmentButton final : public EnvironmentButton {
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPressed() override;
    void ShowState() override;

    Ref<SceneObject> m_activatedIcon;
    Ref<SceneObject> m_inactiveIcon;

    bool m_isCandyPiecesMerged = false;

    COMPONENT(AttractorEnvironmentButton, EnvironmentButton, (m_activatedIcon, m_inactiveIcon))
};

}  // namespace Tandwick
