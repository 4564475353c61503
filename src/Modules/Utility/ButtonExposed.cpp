/*
 * Stores the pressed state in late update, after which isPressedThisFrame is false.
 */
#include "Modules/Utility/ButtonExposed.h"

namespace Tandwick {

REGISTER_COMPONENT(ButtonExposed);

void ButtonExposed::OnLateUpdate() {
    m_wasPressed = IsPressed();
}

}  // namespace Tandwick
