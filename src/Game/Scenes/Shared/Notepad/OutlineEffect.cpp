/*
 * Switches all the linked outline objects on or off together, by one flag.
 */
#include "Game/Scenes/Shared/Notepad/OutlineEffect.h"

namespace Tandwick {

REGISTER_COMPONENT(OutlineEffect);

void OutlineEffect::SetOutline(bool state) {
    for (const Ref<SceneObject>& outline : m_spriteOutlines) {
        outline->SetActive(state);
    }
}

}  // namespace Tandwick
