/*
 * Runs the screen of the event's board: it prepares both tabs, switches between them and leaves
 * the screen once. OnAwake fetches the services, and OnStart hands them to the tabs before the
 * first Show, whose load needs them. Show is the one path for changing tabs, whether it comes from
 * a toggle, a direct call or the start; it hides the old tab, loads the new one and saves the
 * choice.
 */
#include "Game/Scenes/Menu/EventLeaderboard/LeaderboardEventMenuController.h"

#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Controls/Toggle.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Menu/EventLeaderboard/BaseEventLeaderboardContent.h"
#include "Game/Scenes/Menu/EventLeaderboard/LeaderboardEventHeader.h"
#include "Game/Scenes/Menu/EventScreen/EventScreenController.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/Widgets/FlowScaleAnimation.h"
#include "Game/Scenes/Menu/Widgets/LeaveScreen.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardEventMenuController);

void LeaderboardEventMenuController::OnAwake() {
    m_player = &Services::Get<PlayerProgress>();
    m_events = &Services::Get<LiveEventsManager>();
    m_analytics = &Services::Get<Analytics>();
}

void LeaderboardEventMenuController::OnStart() {
    Services::Get<OrvaneController>().SetOrvaneUIButtonVisible(false);
    m_analytics->OnScreenShown("LeaderboardEventScreen");
    m_fadingCover->alpha = 0.0f;
    m_animationHelper->PlayAppearance();

    for (const auto& [button, tab] : m_toggleButtons) {
        button->onValueChanged.Connect(*this, [this, tab](bool isOn) {
            if (isOn) {
                // Switching tabs also notifies the toggle that goes off, and that call is ignored.
                Show(tab);
            }
        });
    }
    for (BaseEventLeaderboardContent* content : {&*m_globalLeaderboardContent, &*m_friendsLeaderboardContent}) {
        content->Init(*m_player, *m_events, *m_analytics);
        // Both tabs start hidden, so that Show has only one to reveal.
        content->DisableVisuals();
    }
    // The toggles are set without notifying, so the first tab is opened by the direct call to Show
    // below.
    UpdateToggles(settings().initialTab);
    Show(settings().initialTab);
    if (m_events->MarkLeaderboardsAsSeen(m_player->GetProgress().eventData)) {
        m_player->CommitProgress();
    }
    m_header->Show(m_events->GetActiveConfig(), m_player->GetProgress().eventData);
    m_header->TimeExpired.Connect(*this, &LeaderboardEventMenuController::OnTimerExpired);
}

void LeaderboardEventMenuController::UpdateToggles(EventLeaderboardTab tab) {
    for (const auto& [button, tabType] : m_toggleButtons) {
        button->SetIsOnWithoutNotify(tabType == tab);
    }
}

// Returns null when the tab's reference is not assigned; Show then logs an error.
BaseEventLeaderboardContent* LeaderboardEventMenuController::ContentFor(EventLeaderboardTab tab) const {
    switch (tab) {
        case EventLeaderboardTab::Global:
            return m_globalLeaderboardContent ? &*m_globalLeaderboardContent : nullptr;
        case EventLeaderboardTab::Friends:
            return m_friendsLeaderboardContent ? &*m_friendsLeaderboardContent : nullptr;
    }
    return nullptr;
}

void LeaderboardEventMenuController::Show(EventLeaderboardTab tab) {
    // Choosing the open tab again does not reload it. At the start m_currentTab is empty, so the
    // first call gets through.
    if (m_currentTab == tab) {
        return;
    }
    m_currentTab = tab;
    if (m_currentTabContent) {
        m_currentTabContent->DisableVisuals();
    }
    // Cleared before the lookup, so that a tab without content does not leave the hidden one as
    // the current content.
    m_currentTabContent = {};
    const ProtectedTime& clock = Services::Get<ProtectedTime>();
    if (BaseEventLeaderboardContent* content = ContentFor(tab)) {
        m_currentTabContent = *content;
        content->EnableVisuals();
        // If the clock is not protected, the tab is told so and shows its error state instead of a
        // list.
        content->Load(clock.isProtected());
    } else {
        Log::Error("No leaderboard content for tab: {}", EnumName(tab));
    }
    m_events->SaveLastOpenedLeaderboardTab(m_player->GetProgress().eventData, clock.UtcNow(), tab);
    m_player->CommitProgress();
}

void LeaderboardEventMenuController::OnExitClick() {
    // The exchange returns the old value: the first call gets false and goes on, and later ones
    // get true and stop. OnTimerExpired uses the same flag, so a click and an expiry cannot both
    // leave the screen.
    if (std::exchange(m_isLeaving, true)) {
        return;
    }
    // A popup only unloads its own scene, while a full screen leads back to the event screen.
    if (isPopup()) {
        UnloadScene();
    } else {
        LeaveScreenFor<EventScreenController>(*m_animationHelper);
    }
}

void LeaderboardEventMenuController::OnTimerExpired() {
    if (!std::exchange(m_isLeaving, true)) {
        LeaveScreenFor<MainMenuController>(*m_animationHelper, {.readyForRateMe = true});
    }
}

}  // namespace Tandwick
