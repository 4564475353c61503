/*
 * Watches for cut ropes to decide when the slider has become useless, and passes the start and end
 * of a drag to the rope's stretch sound. Marking the slider unusable also ends the subscription,
 * so that verdict is reached once.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Hook/HookInsideSlider.h"

#include "Game/Scenes/Gameplay/GameplayElements/Hook/GrabbingHook.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/StretchSoundEffect.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

REGISTER_COMPONENT(HookInsideSlider);

void HookInsideSlider::OnStart() {
    m_slider->onDragStart.Connect(*this, &HookInsideSlider::OnDragStart);
    m_slider->onDragEnd.Connect(*this, &HookInsideSlider::OnDragEnd);
    m_subscription = EventBus::Subscribe<OnRopeCut>([this] { CheckIfUnusable(); });
    // Checked at once for a hook that starts with no rope, and after subscribing, because the
    // check may unsubscribe.
    CheckIfUnusable();
}

void HookInsideSlider::CheckIfUnusable() {
    const Ref<GrabbingHook> grabbingHook = Object().Get<GrabbingHook>();
    // A grabbing hook disables itself when it grabs. Until then it may still get a rope, and
    // afterwards only the rope counts.
    const bool mayStillGrab = grabbingHook && grabbingHook->IsEnabled();
    if (m_slider && !mayStillGrab && !Rope::FindHolding(Object())) {
        m_subscription.Unsubscribe();
        m_slider->MarkAsUnusable();
    }
}

void HookInsideSlider::OnDragStart() {
    const Ref<Rope> rope = Rope::FindHolding(Object());
    // Looked up for each drag and remembered, so that OnDragEnd addresses the same effect. It is
    // empty without a rope.
    m_ropeStretchEffect = rope ? rope->stretchSoundEffect() : nullptr;
    if (m_ropeStretchEffect) {
        m_ropeStretchEffect->SetDragged(true);
    }
}

void HookInsideSlider::OnDragEnd() {
    if (m_ropeStretchEffect) {
        m_ropeStretchEffect->SetDragged(false);
    }
}

}  // namespace Tandwick
