#pragma once

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Scene/BoundEvent.h"
#include "Engine/Ui/PointerHandlers.h"

namespace Tandwick {

/// The effects and events of a button's feedback.
class ButtonFeedbacks : public Component, public IPointerHandler {
public:
    using TriggerEvent = BoundEvent<const PointerEvent&>;

    /// False beside a control that does not respond.
    bool AcceptsTaps() const override;

protected:
    /// These skip a player that is not set.
    static void Play(Ref<FeedbackPlayer> player);
    static void Stop(Ref<FeedbackPlayer> player);
    /// Plays one of the two scale effects in place of whichever is running.
    void PlayScale(Ref<FeedbackPlayer> player) const;

    Ref<FeedbackPlayer> m_onPressedScale;
    Ref<FeedbackPlayer> m_onReleasedScale;
    Ref<FeedbackPlayer> m_onClicked;
    TriggerEvent m_onPointerDownEvent;
    TriggerEvent m_onPointerUpEvent;

    COMPONENT(ButtonFeedbacks, Component,
              (m_onPressedScale, m_onReleasedScale, m_onClicked, m_onPointerDownEvent, m_onPointerUpEvent))
};

/// Plays effects as a button is pressed, released and clicked. Each is optional.
class NormalButtonFeedbacks final : public ButtonFeedbacks {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnDisable() override;

    TriggerEvent m_onClickedEvent;
    /// Whether the button responded when the finger came down; its own click may have switched it off since.
    bool m_isLive = false;

    COMPONENT(NormalButtonFeedbacks, ButtonFeedbacks, (m_onClickedEvent))
};

}  // namespace Tandwick
