/*
 * Puts each strip in ObjectTracker when it is created, so that others can find it.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Spikes/Spikes.h"

#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(Spikes);

void Spikes::OnCreate() {
    ObjectTracker::Track(*this);
}

}  // namespace Tandwick
