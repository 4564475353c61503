#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// The interface's buttons of the elements that the player works by hand: the gravity switcher and the objects
/// attractor. A level that has a key of its own for an element shows that instead.
class ElementButtons final : public Component {
public:
    /// Once the level is in place.
    void SetUp();
    void FlipGravity();
    void ToggleObjectsAttraction();

private:
    Ref<SceneObject> m_gravitySwitchButton;
    Ref<SceneObject> m_objectsAttractorButton;

    COMPONENT(ElementButtons, Component, (m_gravitySwitchButton, m_objectsAttractorButton),
              (FlipGravity, ToggleObjectsAttraction))
};

}  // namespace Tandwick
