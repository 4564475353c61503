#pragma once

#include <optional>

#include "Engine/Scene/BoundEvent.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/PointerHandlers.h"
#include "Game/Helpers/ClickSource.h"

namespace Tandwick {

class Button;
class FeedbackPlayer;
class TutorialFullscreenOverlayElement;

/// A tutorial step that dims the screen but for one control, and waits for the player to press that. It takes every
/// touch and drag, and presses the control itself.
class TutorialFullscreenOverlay final : public Component, public IPointerHandler, public IDragHandler {
public:
    BoundEvent<> onStepWillStart;
    BoundEvent<> onStepStarted;
    BoundEvent<> onStepWillEnd;
    BoundEvent<> onStepEnded;

    /// It has disappeared after a tap.
    bool isCompleted() const { return m_isCompleted; }
    Ref<Button> highlightedButton() const { return m_pressButton; }

    // Taps are ignored during both. The object must be active.
    void PlayAppearance();
    void PlayDisappearance();

    /// A tap on the highlighted area, at a point of the screen if that is known.
    void OnFrontButtonPressed(std::optional<Vec2> screenPoint);
    /// A tap anywhere else.
    void OnBackButtonPressed();

    void OnPointerClick(const PointerEvent& event) override;
    bool AcceptsTaps() const override { return !m_ignoreClicks; }

private:
    void OnLateUpdate() override;

    Task<> Appear();
    Task<> Disappear();
    Ref<Button> ChooseButton(std::optional<Vec2> screenPoint) const;

    Ref<TutorialFullscreenOverlayElement> m_mainElement;
    /// These follow the main one, in turn.
    std::vector<Ref<TutorialFullscreenOverlayElement>> m_additionalElements;
    float m_delayBetweenElements = 0.3f;
    /// The hole in the dimmer. It keeps to the middle of the highlighted button, if there is one.
    Ref<SceneObject> m_highlightedArea;
    bool m_allowOnlyCentralClicks = false;
    Ref<Button> m_pressButton;
    /// Pressed as well.
    Ref<IClickSource> m_inGameUiButton;
    /// Of these, the one nearest to the tap is pressed instead.
    std::vector<Ref<Button>> m_alternativePressButtons;
    Ref<FeedbackPlayer> m_continueFeedback;
    Ref<FeedbackPlayer> m_blockedFeedback;

    bool m_isCompleted = false;
    bool m_ignoreClicks = true;

    COMPONENT(TutorialFullscreenOverlay, Component,
              (onStepWillStart, onStepStarted, onStepWillEnd, onStepEnded, m_mainElement, m_additionalElements,
               m_delayBetweenElements, m_highlightedArea, m_allowOnlyCentralClicks, m_pressButton, m_inGameUiButton,
               m_alternativePressButtons, m_continueFeedback, m_blockedFeedback),
              (PlayAppearance, PlayDisappearance, OnBackButtonPressed))
};

}  // namespace Tandwick
