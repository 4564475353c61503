/*
 * Shows a body's effect while it is attracted, and lets a pause stop its animation only during
 * that time.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Attractor/AttractedObject.h"

#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

namespace Tandwick {

REGISTER_COMPONENT(AttractedObject);
REGISTER_PAUSE(AttractedObject);

void AttractedObject::SetAttractorState(bool state) {
    m_isActive = state;
    if (m_effectVisual) {
        m_effectVisual->SetActive(state);
    }
}

void AttractedObject::SetPaused(bool pause) {
    // A body that is not attracted keeps its animation as it was.
    if (m_isActive && m_animationComponent) {
        m_animationComponent->SetEnabled(!pause);
    }
}

}  // namespace Tandwick
