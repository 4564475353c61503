/*
 * Turns a press of the back key into a press of the attached UI button, else of the in-game
 * button, else into its own event. It is registered with the BackButtonListener while enabled, and
 * its return value tells the listener whether to offer the press to another button.
 */
#include "Game/Scenes/Menu/BackButton/BackButton.h"

#include "Game/Scenes/Gameplay/Visuals/Buttons/InGameButton.h"
#include "Game/Scenes/Menu/BackButton/BackButtonListener.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(BackButton);

namespace {

/// A press this soon after the last is swallowed, so that a double press does not close two screens.
constexpr double kCooldownSeconds = 1;

// The graphic is tested before its raycastTarget is read, so a button without one counts as not
// tappable.
bool CanBeTapped(const Button& button) {
    return button.IsEnabled() && button.interactable && button.targetGraphic && button.targetGraphic->raycastTarget;
}

}  // namespace

bool BackButton::OnBackButtonPressed() {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    const double now = Time::RealtimeSinceStartup();
    // After a press at 10.0 s, one at 10.4 is swallowed and one at 11.0 acts. Returning true keeps
    // the listener from passing the swallowed press on, and the stored time does not move.
    if (m_buttonPressedListTime && now - *m_buttonPressedListTime < kCooldownSeconds) {
        return true;
    }
    // A refused press starts no cooldown and goes on to the next button.
    if (!Press()) {
        return false;
    }
    m_buttonPressedListTime = now;
    return true;
}

bool BackButton::Press() {
    if (m_attachToUiButton) {
        if (!CanBeTapped(*m_attachToUiButton)) {
            return false;
        }
        m_attachToUiButton->onClick.Emit();
    } else if (m_attachToInGameButton) {
        if (!m_attachToInGameButton->IsEnabled()) {
            return false;
        }
        // Raises the whole sequence of a tap, so that handlers of each of the three events run.
        m_attachToInGameButton->onPressedEvent.Emit();
        m_attachToInGameButton->onReleasedEvent.Emit();
        m_attachToInGameButton->onClickedEvent.Emit();
    } else {
        m_onClickedEvent.Emit();
    }
    return true;
}

void BackButton::OnEnable() {
    if (BackButtonListener* listener = Services::TryGet<BackButtonListener>()) {
        listener->Add(this);
    }
}

void BackButton::OnDisable() {
    if (BackButtonListener* listener = Services::TryGet<BackButtonListener>()) {
        listener->Remove(this);
    }
}

}  // namespace Tandwick
