#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Chooses between full and reduced decoration, by the player's option at the time it is created.
class ReduceVisualsContainer final : public Component {
private:
    void OnCreate() override;

    std::vector<Ref<SceneObject>> m_fullModeElements;
    std::vector<Ref<SceneObject>> m_reducedModeElements;

    COMPONENT(ReduceVisualsContainer, Component, (m_fullModeElements, m_reducedModeElements))
};

/// Switches its object off for a player who asked for reduced visuals.
class ReduceVisualsSelf final : public Component {
private:
    void OnCreate() override;

    COMPONENT(ReduceVisualsSelf, Component, ())
};

}  // namespace Tandwick
