/*
 * Turns touches from the input manager into pressed, released and clicked events. OnTouchDown
 * starts a press inside the touch zone; OnDrag ends it when the finger leaves, and OnTouchUp ends
 * it and clicks if the finger is still inside. m_isPressed ties these together, so a press is
 * released once at most.
 */
#include "Game/Scenes/Gameplay/Visuals/Buttons/InGameButton.h"

#include "Engine/Ui/ScreenSpace.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(InGameButton);

void InGameButton::OnEnable() {
    m_isPressed = false;
    if (const Ref<InputManager> input = ObjectTracker::GetAny<InputManager>()) {
        WhileEnabled().Keep(m_isUI ? input->AddListenerUI(*this) : input->AddListener(*this));
    }
}

void InGameButton::OnDisable() {
    // A press cut short by disabling emits nothing more. The warning appears only if a released or
    // clicked handler is bound in data.
    if (std::exchange(m_isPressed, false) && (onReleasedEvent.IsBoundInData() || onClickedEvent.IsBoundInData())) {
        Log::Warning("Button callback wasn't called because element was disabled!");
    }
}

bool InGameButton::IsInsideTouchZone(Vec2 position) const {
    const Ref<LevelInfo> level = ObjectTracker::GetAny<LevelInfo>();
    if (!level) {
        return false;
    }
    // Goes from level space through the world into the button's own space, so the zone turns and
    // scales with the button.
    const Vec2 local = Object().InverseTransformPoint(level->Object().TransformPoint(position));
    // A share of 1 is the border. In a 4 by 2 zone the point (1.5, 0.8) has shares 0.75 and 0.8:
    // inside a Rect, but outside an Oval, as the squares add up to about 1.2.
    const Vec2 share = glm::abs(local) / (m_touchZone * 0.5f);
    return m_touchZoneType == TouchZone::Oval ? SqrLength(share) < 1.0f : share.x < 1.0f && share.y < 1.0f;
}

bool InGameButton::OnTouchDown(int, Vec2 position) {
    // While one finger holds the button, a second touch is refused.
    if (m_isPressed || !IsInsideTouchZone(position)) {
        return false;
    }
    m_isPressed = true;
    onPressedEvent.Emit();
    return true;
}

void InGameButton::OnDrag(int, Vec2, Vec2 to) {
    if (m_isPressed && !IsInsideTouchZone(to)) {
        Release();
    }
}

void InGameButton::OnTouchUp(int, Vec2 position) {
    if (!m_isPressed) {
        return;
    }
    const bool isClick = IsInsideTouchZone(position);
    // Releasing first means that listeners get the released event before the click, with
    // isPressed() already false.
    Release();
    if (isClick) {
        onClickedEvent.Emit();
    }
}

void InGameButton::Release() {
    m_isPressed = false;
    onReleasedEvent.Emit();
}

std::optional<Rect> InGameButton::FallbackTapRect() const {
    // Starts with an empty rect at one corner and grows it to the opposite one, so either corner
    // may come out lower on the screen.
    const Vec2 corner = LocalToScreen(Object(), m_touchZone * 0.5f);
    return Rect{corner, corner}.Including(LocalToScreen(Object(), m_touchZone * -0.5f));
}

}  // namespace Tandwick
