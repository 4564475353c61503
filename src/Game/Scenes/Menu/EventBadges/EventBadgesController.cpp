/*
 * Runs the badge screen's tabs. OnAwake fetches the services that OnStart needs to set up the
 * buttons, show the requested tab and mark the badges as seen. Later presses go through
 * SwitchToTab, which calls Show at once or in the middle of a fade. Show is the one place where
 * contents are switched, filled and reported to analytics.
 */
#include "Game/Scenes/Menu/EventBadges/EventBadgesController.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Controls/Toggle.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Menu/EventBadges/EventBadgeContent.h"
#include "Game/Scenes/Menu/EventScreen/EventScreenController.h"
#include "Game/Scenes/Menu/Widgets/FlowScaleAnimation.h"
#include "Game/Scenes/Menu/Widgets/LeaveScreen.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(EventBadgesController);

namespace {

std::string GetTabName(BadgesMenuTab tab) {
    switch (tab) {
        case BadgesMenuTab::Events:
            return "EventBadgesScreen";
        case BadgesMenuTab::Missions:
            return "MissionBadgesScreen";
        case BadgesMenuTab::Quests:
            return "QuestsBadgesScreen";
    }
    return "Unknown";
}

void MarkBadgesAsSeen(const LiveEventsManager& events, PlayerProgress& player) {
    LiveEventData& record = player.GetProgress().eventData;
    bool isChanged = events.MarkMissionBadgesAsSeen(record);
    // This form of "or" evaluates its right side even when the flag is already true, so all three
    // kinds get marked. The record is the player's own progress, changed in place and committed
    // once at the end.
    isChanged |= events.MarkEventBadgesAsSeen(record);
    isChanged |= events.MarkQuestBadgesAsSeen(record);
    if (isChanged) {
        player.CommitProgress();
    }
}

}  // namespace

void EventBadgesController::OnAwake() {
    m_player = &Services::Get<PlayerProgress>();
    m_events = &Services::Get<LiveEventsManager>();
}

void EventBadgesController::OnStart() {
    m_animationHelper->PlayAppearance();
    m_currentTab = settings().tabToShow;
    for (const auto& [button, content] : m_tabs) {
        button->SetIsOnWithoutNotify(content->tab() == m_currentTab);
        button->onValueChanged.Connect(*this, [this, tab = content->tab()](bool isOn) {
            // The button that is turned off reports too, but the one turned on names the tab.
            if (isOn) {
                SwitchToTab(tab);
            }
        });
    }
    Show(m_currentTab);
    // Covers tabs that have not been opened as well.
    MarkBadgesAsSeen(*m_events, *m_player);
}

void EventBadgesController::SwitchToTab(BadgesMenuTab tab) {
    // Stores the new tab and compares the old one, so pressing the current tab again neither
    // restarts the fade nor reports the screen twice.
    if (std::exchange(m_currentTab, tab) == tab) {
        return;
    }
    if (!m_enableFadingAnimation) {
        Show(tab);
        return;
    }
    // The earlier sequence has to go first: its callback could still show the earlier tab, and two
    // fades would work on one cover.
    m_switchingAnimation.Kill();
    // The contents change while the cover is opaque, so a full switch takes twice m_fadeDuration.
    m_switchingAnimation = Tweens::Sequence(*this)
                               .Append(Tweens::Fade(m_fadingCover, 1, m_fadeDuration))
                               .AppendCallback([this, tab] { Show(tab); })
                               .Append(Tweens::Fade(m_fadingCover, 0, m_fadeDuration));
}

void EventBadgesController::Show(BadgesMenuTab tab) {
    for (const auto& [button, content] : m_tabs) {
        content->Object().SetActive(content->tab() == tab);
        if (content->tab() == tab) {
            // A tab is filled when it is first shown; on later visits Initialize returns at once.
            content->Initialize(*m_events, m_player->GetProgress().eventData);
        }
    }
    Services::Get<Analytics>().OnScreenShown(GetTabName(tab));
}

void EventBadgesController::OnBackButtonPressed() {
    // A popup just unloads itself, while a full screen leads back to the event screen.
    if (isPopup()) {
        UnloadScene();
    } else {
        LeaveScreenFor<EventScreenController>(*m_animationHelper);
    }
}

}  // namespace Tandwick
