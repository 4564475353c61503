/*
 * Shows a mission's state on a panel that fades in, stays for its display time and fades out.
 * Initialize must come before PlayAsync, as it supplies the payload and the event data that
 * ShowPayload reads. While the panel plays, TryUpdateRequest can change what it shows, steered by
 * two flags: m_isDisplaying is true only during the fade-in, and m_fadeOutStarted is set once the
 * fade-out begins.
 */
#include "Game/Scenes/Gameplay/Notifications/MissionNotificationPanel.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Image.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/Scenes/Gameplay/Notifications/GameplayNotificationManager.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"

namespace Tandwick {

REGISTER_COMPONENT(MissionNotificationPanel);

void MissionNotificationPanel::OnCreate() {
    m_group->alpha = 0.0f;
    m_panel->SetActive(true);
}

void MissionNotificationPanel::Initialize(const GameplayNotificationManager& manager,
                                          const GameplayNotificationRequest& request) {
    const auto* payload = request.GetPayload<MissionNotificationPayload>();
    m_payload = payload ? std::optional(*payload) : std::nullopt;
    m_currentShowDuration = request.GetDisplayTime(manager.config());
    m_events = &manager.events();
}

bool MissionNotificationPanel::TryUpdateRequest(const GameplayNotificationRequest& request) {
    const auto* payload = request.GetPayload<MissionNotificationPayload>();
    // Compared before m_payload is overwritten below, or no change would ever be seen.
    const bool isNewState = payload && m_payload && payload->State != m_payload->State;
    // A new state would vanish with the panel, so it is declined and the manager queues it for a
    // showing of its own. The same state is still taken in.
    if (isNewState && m_fadeOutStarted) {
        return false;
    }
    if (payload) {
        m_payload = *payload;
    }
    // Applies to the running wait even when the state is the same: one second into a 3 second
    // show, a new time of 2 seconds leaves one more.
    m_currentShowDuration = request.DisplayTime;
    if (isNewState) {
        ShowPayload();
        m_showTimer.Restart();
        // Until it has faded in, the sound waits for that.
        if (!m_isDisplaying) {
            PlaySound();
        }
    }
    return true;
}

float MissionNotificationPanel::GetDisplayTime() const {
    return m_currentShowDuration > 0.0f ? m_currentShowDuration : m_showDuration;
}

const MissionNotificationVisualPreset* MissionNotificationPanel::PresetFor(MissionSequenceState state) const {
    if (m_visualPresets.empty()) {
        return nullptr;
    }
    const auto preset = std::ranges::find(m_visualPresets, state, &MissionNotificationVisualPreset::state);
    // A state without a preset of its own uses the first in the list.
    return preset == m_visualPresets.end() ? &m_visualPresets.front() : &*preset;
}

void MissionNotificationPanel::ShowPayload() {
    const EventMission& mission = m_payload->Mission;
    if (const EventMissionType* type = m_events->mission.GetData(mission.missionId)) {
        // A goal of zero means that the text is set without a number.
        if (mission.goalValue != 0) {
            m_text->UpdateIdentifierAndArguments(type->localizationIdentifier, mission.goalValue);
        } else {
            m_text->SetIdentifier(type->localizationIdentifier);
        }
    }
    if (const MissionNotificationVisualPreset* preset = PresetFor(m_payload->State)) {
        m_background->color = preset->backColor;
        if (const Ref<Graphic> text = m_text->Object().Get<Graphic>()) {
            text->color = preset->textColor;
        }
        m_icon->sprite = preset->icon;
        m_icon->color = preset->textColor;
    }
}

Task<> MissionNotificationPanel::PlayAsync() {
    if (!m_payload) {
        // Ends at once without touching the panel, and the manager goes on to the next request.
        co_return;
    }
    m_isDisplaying = true;
    m_fadeOutStarted = false;
    // Stops a fade left on the group, which would otherwise compete with the new one for its
    // alpha.
    Tweens::Kill(m_group);
    m_panel->SetActive(true);
    ShowPayload();
    m_group->alpha = 0.0f;
    co_await Tweens::Fade(m_group, 1.0f, m_fadeDuration).SetEase(Ease::InOutQuad);
    // Reads the payload as it is now, so a state that changed during the fade-in is heard once, as
    // the newest.
    PlaySound();
    m_isDisplaying = false;
    // Passed as a function, so that an update during the wait changes its length.
    co_await m_showTimer.Wait([this] { return GetDisplayTime(); });
    m_fadeOutStarted = true;
    co_await Tweens::Fade(m_group, 0.0f, m_fadeDuration).SetEase(Ease::InOutQuad);
    m_panel->SetActive(false);
}

void MissionNotificationPanel::PlaySound() const {
    if (m_payload->IgnoreSound) {
        return;
    }
    switch (m_payload->State) {
        case MissionSequenceState::Failed:
        case MissionSequenceState::FailedAndNotified:
            m_failEffect->Play();
            break;
        case MissionSequenceState::Completed:
            m_completeEffect->Play();
            break;
        case MissionSequenceState::Active:
        case MissionSequenceState::Restarting:
            break;
    }
}

}  // namespace Tandwick
