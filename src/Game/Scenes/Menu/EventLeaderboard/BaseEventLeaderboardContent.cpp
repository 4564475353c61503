/*
 * Carries what the event's boards share: the pointers kept by Init, the visibility of the tab, the
 * panel for the current state and the lock on scrolling. Clearing the rows disables scrolling, and
 * ScrollToTop gives it back at the end of a load.
 */
#include "Game/Scenes/Menu/EventLeaderboard/BaseEventLeaderboardContent.h"

#include "Engine/Ui/Controls/ScrollView.h"
#include "Game/Events/LiveEventsManager.h"

namespace Tandwick {

namespace {

/// Layout runs late in the frame; the list is scrolled once it has run twice.
constexpr int kFramesToLayOut = 2;

}  // namespace

void BaseEventLeaderboardContent::Init(PlayerProgress& player, LiveEventsManager& events, Analytics& analytics) {
    // Only addresses are kept, so the three objects must outlive the tab. Init has to come before
    // a load, since PointsForStar reads m_events.
    m_player = &player;
    m_events = &events;
    m_analytics = &analytics;
}

void BaseEventLeaderboardContent::EnableVisuals() {
    m_root->SetActive(true);
}

void BaseEventLeaderboardContent::DisableVisuals() {
    m_root->SetActive(false);
}

void BaseEventLeaderboardContent::SetSpecialState(LeaderboardSpecialState state) {
    m_currentState = state;
    m_noEntriesParent->SetActive(state == LeaderboardSpecialState::NoEntries);
    m_loadingParent->SetActive(state == LeaderboardSpecialState::Loading);
    m_errorParent->SetActive(state == LeaderboardSpecialState::Error);
}

void BaseEventLeaderboardContent::ClearRows() {
    m_entriesContainer->DestroyChildren();
    m_scrollRect->SetEnabled(false);
}

int BaseEventLeaderboardContent::PointsForStar() const {
    return m_events->config().pointsForStar();
}

Task<> BaseEventLeaderboardContent::ScrollToTop() {
    for (int frame = 0; frame < kFramesToLayOut; ++frame) {
        co_await EndOfFrame();
    }
    m_scrollRect->SetVerticalNormalizedPosition(1.0f);
    // A load that ended in a special state leaves the list locked.
    m_scrollRect->SetEnabled(m_currentState == LeaderboardSpecialState::None);
}

}  // namespace Tandwick
