/*
 * Turns the player's stored mission data into one of the panel's views, and moves that data on
 * when a mission is completed or a timer ends. UpdateMissionStatus and the timers watched in
 * OnLateUpdate change the record first and then call Set, which derives a state from it. UpdateUI
 * draws that state only if it differs from the last one. Init must come before these calls, as
 * both pointers start out null.
 */
#include "Game/Scenes/Menu/EventScreen/Mission/EventMissionInfoPanel.h"

#include "Engine/Ui/Image.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Menu/EventScreen/Mission/MissionHoldState.h"
#include "Game/Scenes/Shared/Tooltips/TooltipBoard.h"
#include "Game/Scenes/Shared/Tooltips/TooltipMessages.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(EventMissionInfoPanel);

namespace {

int CompletedMissions(const LiveEventData& record) {
    return record.current ? record.current->completedMissions : 0;
}

/// Null when all have been earned.
const MissionBadgeConfig* NextBadge(const EventMissionManager& missions, const LiveEventData& record) {
    // The binary search needs the badges in ascending order of MissionToComplete, and finds the
    // first that asks for strictly more than the count. With badges at 3 and 6, a count of 3 gives
    // the one at 6, and a count of 6 gives null.
    const auto& badges = missions.GetBadgeConfigs();
    const auto next =
        std::ranges::upper_bound(badges, CompletedMissions(record), {}, &MissionBadgeConfig::MissionToComplete);
    return next == badges.end() ? nullptr : &*next;
}

/// A badge that has just been earned stays on show through the cooldown.
const MissionBadgeConfig& BadgeOnShow(const EventMissionManager& missions, const LiveEventData& record) {
    const MissionBadgeConfig* badge = NextBadge(missions, record);
    // The cooldown rank takes over only while a next badge exists. Once all are earned, or if the
    // rank has no config, the last badge is used.
    if (const auto& data = record.mission; badge && data && data->rankToShowDuringCooldown) {
        badge = missions.config().GetBadgeConfig(*data->rankToShowDuringCooldown);
    }
    return badge ? *badge : missions.GetBadgeConfigs().back();
}

}  // namespace

MissionPanelState EventMissionInfoPanel::DetermineState(const EventMissionManager& missions,
                                                        const LiveEventData& record, DateTime now) {
    using enum MissionPanelState;
    if (!NextBadge(missions, record)) {
        return Completed;
    }
    const auto& data = record.mission;
    if (!data || !data->current) {
        return data && data->HasCooldown() ? Hold : None;
    }
    const EventMission& mission = *data->current;
    // A completed mission stays in view until its end has been processed, even if a cooldown is
    // already set.
    if (mission.IsMissionCompleted() && !mission.isEndProcessed) {
        return Active;
    }
    if (data->HasCooldown()) {
        return Hold;
    }
    const bool isRunning = mission.activeUntil > now;
    // A goal of zero needs its own test, as progress of 0 is not below a goal of 0.
    if (isRunning && (mission.goalValue == 0 || mission.progress < mission.goalValue)) {
        return Active;
    }
    // A mission past its time whose end is not yet processed is still Active, which keeps
    // OnLateUpdate watching its timer until the expiry is handled.
    return mission.isEndProcessed ? Hold : Active;
}

void EventMissionInfoPanel::Init(PlayerProgress& player, EventMissionManager& missions) {
    m_player = &player;
    m_missions = &missions;
}

void EventMissionInfoPanel::OnCreate() {
    ShowViewOf(m_currentState);
}

void EventMissionInfoPanel::Set(DateTime now) {
    UpdateUI(DetermineState(*m_missions, m_player->GetProgress().eventData, now), now);
}

void EventMissionInfoPanel::UpdateUI(MissionPanelState state, DateTime now) {
    if (state == m_currentState) {
        return;
    }
    // Set before the drawing below, because SetIcons reads it to decide whether the mission icon
    // is visible.
    m_currentState = state;
    const LiveEventData& record = m_player->GetProgress().eventData;
    const auto& data = record.mission;
    if (state == MissionPanelState::Active) {
        const EventMission& mission = *data->current;
        UpdateMissionDescription(mission);
        // The same mission drawn again, as when none follows the event's last, does not run out twice.
        m_timerStopped = m_timerStopped && m_endTime == mission.activeUntil;
        m_endTime = mission.activeUntil;
    } else if (state == MissionPanelState::Hold) {
        // An end that is missing or already past is passed on as none, so the hold view shows no
        // countdown and later reports no end. An empty optional compares as less than any date.
        const auto& end = data->nextMissionCooldownDate;
        m_missionHoldState->SetEndTime(end > now ? end : std::nullopt, now);
    }
    if (state != MissionPanelState::None) {
        SetIcons(BadgeOnShow(*m_missions, record));
    }
    ShowViewOf(state);
}

void EventMissionInfoPanel::ShowViewOf(MissionPanelState state) {
    m_backgroundImage->Object().SetActive(state != MissionPanelState::None);
    m_allCompletedState->SetActive(state == MissionPanelState::Completed);
    m_missionActiveState->SetActive(state == MissionPanelState::Active);
    m_missionHoldState->Object().SetActive(state == MissionPanelState::Hold);
}

void EventMissionInfoPanel::UpdateMissionStatus() {
    const DateTime now = Services::Get<ProtectedTime>().UtcNow();
    // The next mission starts at once if its cooldown passed while the player was away.
    MoveMissionsOn(true, now);
    Set(now);
}

void EventMissionInfoPanel::ProcessNextMissionTimerEnd(DateTime now) {
    MoveMissionsOn(false, now);
    Set(now);
}

void EventMissionInfoPanel::MoveMissionsOn(bool countCompleted, DateTime now) {
    LiveEventData& record = m_player->GetProgress().eventData;
    // The short circuit leaves a completed mission uncounted when the flag is false. The |= below
    // has no short circuit, so a start is tried after a count too, and one commit covers both.
    bool isChanged = countCompleted && m_missions->CountCompletedMission(record);
    isChanged |= m_missions->TryProcessMissionStart(record, now);
    if (isChanged) {
        m_player->CommitProgress();
    }
}

void EventMissionInfoPanel::OnLateUpdate() {
    const DateTime now = Services::Get<ProtectedTime>().UtcNow();
    // The end of a wait may start a mission, to be watched from this frame on.
    if (m_currentState == MissionPanelState::Hold && m_missionHoldState->UpdateTimeLeftText(now)) {
        ProcessNextMissionTimerEnd(now);
    }
    if (m_currentState == MissionPanelState::Active) {
        TrackTimeToRefresh(now);
    }
}

void EventMissionInfoPanel::TrackTimeToRefresh(DateTime now) {
    if (m_timerStopped || !m_endTime || *m_endTime >= now) {
        return;
    }
    // Set before the expiry is handled, because UpdateUI reads it there: if the same mission is
    // drawn again it stays true, and the expiry does not repeat every frame.
    m_timerStopped = true;
    MissionExpire(now);
}

void EventMissionInfoPanel::MissionExpire(DateTime now) {
    // DetermineState never returns Expired, so the early return in UpdateUI cannot apply, and the
    // panel is redrawn even if the new state is Active again.
    m_currentState = MissionPanelState::Expired;
    ProcessNextMissionTimerEnd(now);
}

void EventMissionInfoPanel::UpdateMissionDescription(const EventMission& currentMission) {
    const EventMissionType* type = m_missions->GetData(currentMission.missionId);
    if (!type) {
        return;
    }
    // A mission without a number, such as a run without a restart, is told as it stands.
    if (currentMission.goalValue != 0) {
        m_missionDescriptionLabel->UpdateIdentifierAndArguments(type->localizationIdentifier, currentMission.goalValue);
    } else {
        m_missionDescriptionLabel->SetIdentifier(type->localizationIdentifier);
    }
}

void EventMissionInfoPanel::SetIcons(const MissionBadgeConfig& badge) {
    m_missionIconImage->sprite = badge.IconSprite;
    m_missionIconImage->Object().SetActive(m_currentState != MissionPanelState::Hold);
    m_backgroundImage->sprite = m_backgroundSprites.at(RankIndex(badge.Rank));
}

void EventMissionInfoPanel::ShowMissionTooltip() {
    const LiveEventData& record = m_player->GetProgress().eventData;
    const MissionBadgeConfig* badge = NextBadge(*m_missions, record);
    // The end time is first filled when a mission is drawn as Active, so no tooltip appears before
    // that.
    if (!badge || !m_endTime) {
        return;
    }
    const std::string name =
        m_rankStylesFormat->Apply(badge->Rank, Localization::GetTranslation(badge->fullNameIdentifier));
    // At least 1, because NextBadge asks for strictly more missions than are completed. A badge at
    // 6 with 5 completed gives 1 and the singular text, and with 4 completed it gives 2.
    const int missing = badge->MissionToComplete - CompletedMissions(record);
    const std::string text = missing == 1 ? Localization::Format("EVENT_MISSION_ONE_TO_NEXT_CHALLENGE", name)
                                          : Localization::Format("EVENT_INFO_MISSIONS", missing, name);
    auto message = TooltipWithTimerMessage::FromString(text, *m_endTime, badge->Rank != EventRankTypeId::Bronze);
    message.WithTimerHeader(Localization::GetTranslation("EVENT_INFO_REFRESH"));
    m_tooltipBoard->ShowTooltip(std::move(message), m_tooltipPositionProvider);
}

}  // namespace Tandwick
