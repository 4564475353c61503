/*
 * Joins a press event and a frame-by-frame check for release into one push: the event acts and
 * sends the visuals in, the check sends them out.
 */
#include "Game/Scenes/Gameplay/GameplayElements/EnvironmentButton.h"

#include "Engine/Animation/Tweens.h"

namespace Tandwick {

void EnvironmentButton::OnStart() {
    m_releasedPosition = m_buttonVisuals->LocalPosition();
    // Looking at the button once a frame would miss a tap that begins and ends within one.
    m_button->onPressedEvent.Connect(*this, [this] {
        m_isPressed = true;
        OnPressed();
        Move(true);
    });
}

void EnvironmentButton::OnUpdate() {
    // A tap that ended within the frame is released here, after its press has acted.
    if (m_isPressed && !m_button->isPressed()) {
        m_isPressed = false;
        Move(false);
    }
    ShowState();
}

void EnvironmentButton::ShowReplayedPress() {
    Move(true).OnComplete([self = Ref<EnvironmentButton>(this)] { self->Move(false); });
}

// Both ends derive from the place stored at start, so a move cut short does not shift the next
// one.
Tween EnvironmentButton::Move(bool pressed) {
    Tweens::Kill(m_buttonVisuals);
    if (pressed) {
        const Vec3 pressedPosition = m_releasedPosition - Vec3(0.0f, 0.0f, m_pressedDepth);
        return Tweens::Move(m_buttonVisuals, pressedPosition, m_onPressedDuration).SetEase(m_onPressedEasing);
    }
    return Tweens::Move(m_buttonVisuals, m_releasedPosition, m_onReleasedDuration).SetEase(m_onReleasedEasing);
}

}  // namespace Tandwick
