#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// The options screen's way to the platform test screen, which debug builds put on it.
class OrvaneDebugSceneButton final : public Component {
public:
    /// Puts the button on the options screen when that is the scene that has loaded.
    static void AddTo(const std::string& sceneName);

    void OnDebugPressed();

    COMPONENT(OrvaneDebugSceneButton, Component, (), (OnDebugPressed))
};

}  // namespace Tandwick
