#pragma once

#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"

namespace Tandwick {

/// Marks a body that the attractor draws to the others, and shows when it does.
class AttractedObject final : public ElementTarget<AttractedObject> {
public:
    void SetAttractorState(bool state);
    void SetPaused(bool pause);

private:
    /// Both may be missing.
    Ref<SceneObject> m_effectVisual;
    Ref<Component> m_animationComponent;

    bool m_isActive = false;

    COMPONENT(AttractedObject, Component, (m_effectVisual, m_animationComponent))
};

}  // namespace Tandwick
