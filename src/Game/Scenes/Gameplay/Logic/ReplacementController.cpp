/*
 * Moves constraints and holders from one candy to another during a merge. The constraint system is
 * handled first, through the candies' material points; ropes, bubbles and the holding hand segment
 * are then asked through the candies' scene objects. A ConstraintSystem must be tracked when
 * Replace runs. Neither candy is destroyed here.
 */
#include "Game/Scenes/Gameplay/Logic/ReplacementController.h"

#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSystem.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bubble/Bubble.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/RoboHand/RoboHandSegment.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"

namespace Tandwick {

REGISTER_COMPONENT(ReplacementController);

void ReplacementController::OnCreate() {
    ObjectTracker::Track(*this);
}

void ReplacementController::Replace(Candy& oldCandy, Candy& newCandy) {
    ObjectTracker::GetAny<ConstraintSystem>()->ReplaceConstraints(oldCandy.materialPoint(), newCandy.materialPoint());
    for (Rope& rope : ObjectTracker::Get<Rope>()) {
        rope.TryReplace(oldCandy.Object(), newCandy.Object());
    }
    for (Bubble& bubble : ObjectTracker::Get<Bubble>()) {
        bubble.TryReplace(oldCandy.Object(), newCandy.Object());
    }
    // Unlike ropes and bubbles, which are all asked, only the segment found holding the old candy
    // is.
    if (const Ref<RoboHandSegment> palm = RoboHandTarget::FindHolder(oldCandy.Object())) {
        palm->TryReplace(oldCandy.Object(), newCandy.Object());
    }
}

}  // namespace Tandwick
