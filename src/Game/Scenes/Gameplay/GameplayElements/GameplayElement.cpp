/*
 * Hands each marked object to the tracker as it is created.
 */
#include "Game/Scenes/Gameplay/GameplayElements/GameplayElement.h"

#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(GameplayElement);

void GameplayElement::OnCreate() {
    ObjectTracker::Track(*this);
}

}  // namespace Tandwick
