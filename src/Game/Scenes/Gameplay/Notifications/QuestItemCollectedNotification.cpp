/*
 * Shows a collected quest item's icon and the run's total, fading in, holding and fading out.
 * Initialize has to come before PlayAsync, since a run without a payload ends at once. While that
 * coroutine is suspended, TryUpdateRequest can swap the payload and restart the timer, and the two
 * flags set by the coroutine tell it whether there is still time for that.
 */
#include "Game/Scenes/Gameplay/Notifications/QuestItemCollectedNotification.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Text/TextElement.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/Scenes/Gameplay/Notifications/GameplayNotificationManager.h"

namespace Tandwick {

REGISTER_COMPONENT(QuestItemCollectedNotification);

void QuestItemCollectedNotification::OnCreate() {
    m_panel->SetActive(true);
    m_group->alpha = 0.0f;
}

void QuestItemCollectedNotification::Initialize(const GameplayNotificationManager& manager,
                                                const GameplayNotificationRequest& request) {
    const auto* payload = request.GetPayload<QuestItemCollectedPayload>();
    m_payload = payload ? std::optional(*payload) : std::nullopt;
    m_currentShowDuration = request.GetDisplayTime(manager.config());
    m_events = &manager.events();
}

bool QuestItemCollectedNotification::TryUpdateRequest(const GameplayNotificationRequest& request) {
    const auto* payload = request.GetPayload<QuestItemCollectedPayload>();
    m_currentShowDuration = request.DisplayTime;
    if (!payload || !m_isDisplaying || m_fadeOutStarted) {
        return false;
    }
    m_payload = *payload;
    ShowPayload();
    m_showTimer.Restart();
    return true;
}

float QuestItemCollectedNotification::GetDisplayTime() const {
    // A request time of zero or less falls back on the component's own, so 0 gives 3 seconds with
    // the default setting.
    return m_currentShowDuration > 0.0f ? m_currentShowDuration : m_showDuration;
}

void QuestItemCollectedNotification::ShowPayload() {
    // An item without a config leaves the icon's present sprite in place, and the count is still
    // written.
    if (const QuestConfig* item = m_events->quest.GetConfig(m_payload->itemId)) {
        m_icon->sprite = item->uiIcon;
    }
    m_text->SetText(std::to_string(m_payload->totalSequenceCollected));
}

Task<> QuestItemCollectedNotification::PlayAsync() {
    if (!m_payload) {
        co_return;
    }
    m_isDisplaying = true;
    m_panel->SetActive(true);
    ShowPayload();
    co_await Tweens::Fade(m_group, 1.0f, m_fadeDuration).SetEase(Ease::InOutQuad);
    // Read after the fade-in, so a pick-up taken in during the fade decides whether the sound
    // plays.
    if (!m_payload->ignoreSound) {
        m_completeEffect->Play();
    }
    // Passed as a function, not a number, so the wait can follow a duration that TryUpdateRequest
    // changes meanwhile.
    co_await m_showTimer.Wait([this] { return GetDisplayTime(); });
    m_fadeOutStarted = true;
    co_await Tweens::Fade(m_group, 0.0f, m_fadeDuration).SetEase(Ease::InOutQuad);
    m_isDisplaying = false;
    m_panel->SetActive(false);
}

}  // namespace Tandwick
