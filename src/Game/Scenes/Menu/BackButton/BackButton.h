#pragma once

#include <optional>

#include "Engine/Ui/Controls/Button.h"

namespace Tandwick {

class InGameButton;

/// Lets the back key press a button, or without one emit its own event.
class BackButton final : public Component {
public:
    /// Higher ones are offered the key first.
    int priority() const { return m_priority; }
    Ref<Button> attachToUiButton() const { return m_attachToUiButton; }

    Ref<InGameButton> attachToInGameButton() const { return m_attachToInGameButton; }
    /// Says whether it took the press.
    bool OnBackButtonPressed();

private:
    void OnEnable() override;
    void OnDisable() override;

    /// False when the button that it stands for cannot be pressed now.
    bool Press();

    Ref<Button> m_attachToUiButton;
    Ref<InGameButton> m_attachToInGameButton;
    BoundEvent<> m_onClickedEvent;
    int m_priority = 0;
    /// The real time of the last press that it acted on. None before the first, so that a press in the game's first
    /// second is not taken for a second press.
    std::optional<double> m_buttonPressedListTime;

    COMPONENT(BackButton, Component, (m_attachToUiButton, m_attachToInGameButton, m_onClickedEvent, m_priority))
};

}  // namespace Tandwick
