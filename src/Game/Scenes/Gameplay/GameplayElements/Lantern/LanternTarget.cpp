/*
 * Moves the body into and out of the lanterns, and tells each lantern whether it was the one that
 * acted. The body is freed from its bubble and ropes before the lanterns hear of a catch. A
 * release puts it at the lantern passed in, which need not be the one that caught it.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Lantern/LanternTarget.h"

#include "Game/Scenes/Gameplay/GameplayElements/Bubble/Bubble.h"
#include "Game/Scenes/Gameplay/GameplayElements/Lantern/Lantern.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"

namespace Tandwick {

REGISTER_COMPONENT(LanternTarget);

void LanternTarget::OnCaptured(const Lantern& lantern) {
    if (const Ref<Bubble> bubble = Bubble::FindHolding(Object())) {
        bubble->Pop(false);
    }
    SetCaptured(true, lantern.position());
    for (Rope& rope : ObjectTracker::Get<Rope>()) {
        rope.Cut(point(), false);
    }
    for (Lantern& each : ObjectTracker::Get<Lantern>()) {
        each.OnCapturedSomething(*this, &each == &lantern);
    }
}

void LanternTarget::OnReleased(const Lantern& lantern) {
    SetCaptured(false, lantern.position());
    for (Lantern& each : ObjectTracker::Get<Lantern>()) {
        each.OnReleasedSomething(*this, &each == &lantern);
    }
    // Sent last, when the body is in its new place and the lanterns have been told.
    onTeleported.Emit();
}

void LanternTarget::SetCaptured(bool captured, Vec2 position) {
    m_isCaptured = captured;
    // The pin holds the body at the lantern, and the zero scale below hides it without
    // deactivating the object.
    point().SetPinned(captured);
    point().PlaceAt(position);
    Object().SetLocalScale(captured ? 0.0f : 1.0f);
}

}  // namespace Tandwick
