/*
 * Turns pointer events into button effects and forwards each event to its listeners. Whether
 * effects play is settled when the finger comes down and holds through the release and click. The
 * events go out even if the button does not respond.
 */
#include "Game/Scenes/Menu/Widgets/ButtonFeedbacks.h"

#include "Engine/Ui/Controls/Control.h"

namespace Tandwick {

REGISTER_COMPONENT(NormalButtonFeedbacks);

bool ButtonFeedbacks::AcceptsTaps() const {
    const Ref<Control> control = Object().Get<Control>();
    // An object without a control counts as responsive.
    return !control || control->IsInteractable();
}

void ButtonFeedbacks::Play(Ref<FeedbackPlayer> player) {
    if (player) {
        player->Play();
    }
}

void ButtonFeedbacks::Stop(Ref<FeedbackPlayer> player) {
    if (player) {
        player->Stop();
    }
}

void ButtonFeedbacks::PlayScale(Ref<FeedbackPlayer> player) const {
    Stop(m_onPressedScale);
    Stop(m_onReleasedScale);
    Play(player);
}

void NormalButtonFeedbacks::OnPointerDown(const PointerEvent& event) {
    // Read before the event goes out, so a listener that disables the control does not silence
    // this press.
    m_isLive = AcceptsTaps();
    m_onPointerDownEvent.Emit(event);
    if (m_isLive) {
        PlayScale(m_onPressedScale);
    }
}

void NormalButtonFeedbacks::OnPointerUp(const PointerEvent& event) {
    m_onPointerUpEvent.Emit(event);
    if (m_isLive) {
        PlayScale(m_onReleasedScale);
    }
}

void NormalButtonFeedbacks::OnPointerClick(const PointerEvent& event) {
    m_onClickedEvent.Emit(event);
    if (m_isLive) {
        Stop(m_onPressedScale);
        Play(m_onReleasedScale);
        Play(m_onClicked);
    }
}

void NormalButtonFeedbacks::OnDisable() {
    // A disabled button must not leave effects running.
    Stop(m_onPressedScale);
    Stop(m_onReleasedScale);
    Stop(m_onClicked);
}

}  // namespace Tandwick
