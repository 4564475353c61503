/*
 * Passes a press on to the gravity switchers, and points an arrow by the gravity that it reads
 * from a constraint system. A hint's flip reaches it over the event bus and is shown as a press.
 */
#include "Game/Scenes/Gameplay/GameplayElements/GravitySwitcher/GravitySwitcherEnvironmentButton.h"

#include "Game/Scenes/Gameplay/ConstraintSystem/ConstraintSystem.h"
#include "Game/Scenes/Gameplay/GameplayElements/GravitySwitcher/GravitySwitcher.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

REGISTER_COMPONENT(GravitySwitcherEnvironmentButton);

void GravitySwitcherEnvironmentButton::OnCreate() {
    ObjectTracker::Track(*this);
}

void GravitySwitcherEnvironmentButton::OnEnable() {
    EventBus::Listen<OnHintGravitySwitched>(*this, [this] { ShowReplayedPress(); });
}

bool GravitySwitcherEnvironmentButton::isGravityFlipped() {
    const Ref<ConstraintSystem> system = ObjectTracker::GetAny<ConstraintSystem>();
    // Positive y is up. Without a system, gravity counts as not flipped.
    return system && system->gravity().y > 0.0f;
}

void GravitySwitcherEnvironmentButton::OnSwitchGravityPressed() {
    for (GravitySwitcher& switcher : ObjectTracker::Get<GravitySwitcher>()) {
        switcher.FlipGravity();
    }
}

void GravitySwitcherEnvironmentButton::ShowState() {
    // The arrow keeps its last direction while the button is pressed.
    if (!isPressed()) {
        m_arrowContainer->SetLocalScale(Vec2(1.0f, isGravityFlipped() ? -1.0f : 1.0f));
    }
}

}  // namespace Tandwick
