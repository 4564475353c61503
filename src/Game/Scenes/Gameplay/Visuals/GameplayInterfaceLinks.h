#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// The parts of the level's interface, by when they are shown.
class GameplayInterfaceLinks final : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    Objects gameplayUi;
    /// Fades after the intro, except in tutorials.
    Objects gameplayUiIntroOnly;
    /// One of these two is shown while the camera is zoomed out.
    Objects pauseUi;
    Objects hintReplayUi;
    /// These fade when the level ends.
    Objects tooltips;

    COMPONENT(GameplayInterfaceLinks, Component, (gameplayUi, gameplayUiIntroOnly, pauseUi, hintReplayUi, tooltips))
};

}  // namespace Tandwick
