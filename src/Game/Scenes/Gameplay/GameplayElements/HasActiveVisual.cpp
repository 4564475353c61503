/*
 * Stores the state and switches the two objects oppositely. Repeating the current state, which
 * starts as false, touches neither object.
 */
#include "Game/Scenes/Gameplay/GameplayElements/HasActiveVisual.h"

namespace Tandwick {

REGISTER_COMPONENT(HasActiveVisual);

void HasActiveVisual::SetActive(bool value) {
    if (std::exchange(m_active, value) == value) {
        return;
    }
    if (m_activeVisual) {
        m_activeVisual->SetActive(value);
    }
    if (m_normalVisual) {
        m_normalVisual->SetActive(!value);
    }
}

}  // namespace Tandwick
