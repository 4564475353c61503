/*
 * Holds the list that the tabs share and decides, frame by frame, which pinned copy of the
 * player's row is visible. A tab marks the top and bottom copies and, once it is built, the listed
 * row; the late update then compares their heights on screen. ClearEntries locks the list, and the
 * tab that fills it has to unlock it again. CleanUp drops the marks and the sharing state between
 * tabs.
 */
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentManager.h"

#include <algorithm>

#include "Engine/Animation/Tweens.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Controls/ScrollView.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuEntry.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardsShareButtonView.h"
#include "Game/Scenes/Menu/Widgets/ScrollContainerExtensions.h"
#include "Game/Services/Friends/FriendsExtensions.h"
#include "Modules/Localization/LocalizedText.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardMenuContentManager);

namespace {

// Averages the heights of two opposite corners to get the marker's centre, so corners at 100 and
// 140 give 120. World coordinates make rows under different parents comparable.
float MarkerY(const LeaderboardMenuEntry& entry) {
    const auto corners = entry.markerCenter().WorldCorners();
    return (corners[0].y + corners[2].y) * 0.5f;
}

bool IsAnyFingerPressed() {
    if (Input::WasPointerPressed()) {
        return true;
    }
    // A touch counts in the frame in which it begins, so a finger that was already resting on the
    // screen does not register.
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

}  // namespace

// At most one of the three parents is active at a time, and None hides them all.
void LeaderboardMenuContentManager::SetSpecialState(SpecialState state) {
    m_specialState = state;
    m_noEntriesParent->SetActive(state == SpecialState::NoEntries);
    m_errorParent->SetActive(state == SpecialState::Error);
    m_loadingParent->SetActive(state == SpecialState::Loading);
}

void LeaderboardMenuContentManager::ShowNoEntries(bool rowsWereHidden) {
    m_noEntriesText->SetIdentifier(rowsWereHidden ? m_hiddenRowsText : m_emptyBoardText);
    SetSpecialState(SpecialState::NoEntries);
}

void LeaderboardMenuContentManager::SetShareButtonState(ILeaderboard* leaderboard,
                                                        std::function<void()> shareButtonCallback) {
    m_shareButton->SetState(leaderboard, std::move(shareButtonCallback));
}

LeaderboardEntry LeaderboardMenuContentManager::CreatePlayerEntry(std::int64_t score) {
    return FriendsExtensions::CreatePlayerEntry(score);
}

void LeaderboardMenuContentManager::MarkListedSelfEntry(LeaderboardMenuEntry& selfEntry, float selfEntryY) {
    m_selfEntry = selfEntry;
    m_selfEntryPositionY = selfEntryY;
}

void LeaderboardMenuContentManager::MarkTopSelfEntry(LeaderboardMenuEntry& entry) {
    m_selfEntryTop = entry;
}

void LeaderboardMenuContentManager::MarkBottomSelfEntry(LeaderboardMenuEntry& entry) {
    m_selfEntryBottom = entry;
}

void LeaderboardMenuContentManager::SetSelfEntriesVisibility(bool visible) {
    m_selfEntriesContainer->SetActive(visible);
}

void LeaderboardMenuContentManager::SetBottomPanelsVisibility(bool visible) {
    m_bottomPanelsContainer->SetActive(visible);
}

void LeaderboardMenuContentManager::ScrollContentToTop() {
    ScrollToY(*m_scrollView, 0.0f);
}

void LeaderboardMenuContentManager::SetScrollingEnabled(bool enabled) {
    m_scrollView->SetEnabled(enabled);
}

void LeaderboardMenuContentManager::SetContentInteractable(bool interactable) {
    // The two switches change together, so a locked list neither reacts to touches nor catches
    // them.
    m_contentGroup->SetInteractable(interactable);
    m_contentGroup->SetBlocksRaycasts(interactable);
}

void LeaderboardMenuContentManager::MaybeScrollToSelfDelayed() {
    if (!HasSelfEntry()) {
        return;
    }
    // The previous sequence is killed first so that two tweens never drive the scroll position at
    // once. With the default values the list rests for 0.5 seconds and then scrolls for 1 second.
    m_initialScrolling.Kill();
    m_initialScrolling =
        Tweens::Sequence(*this)
            .AppendInterval(m_scrollToSelfDelay)
            .Append(CenterOnYTween(*m_scrollView, m_selfEntryPositionY, m_scrollToSelfDuration, m_scrollToSelfEase));
}

// Leaves the marked own rows, the bottom-row flag and the share button as they are. Fill in the
// standing tab relies on this, because it sets the marks and the sharing before it clears the
// list.
void LeaderboardMenuContentManager::ClearEntries() {
    m_entriesContainer->DestroyChildren();
    m_entriesContainer->RequireRect().SetHeight(0.0f);
    ScrollContentToTop();
    SetScrollingEnabled(false);
    SetContentInteractable(false);
}

void LeaderboardMenuContentManager::CleanUp() {
    // With the marks gone and the flag false, the next late update hides both pinned containers.
    m_selfEntryTop = {};
    m_selfEntryBottom = {};
    m_selfEntry = {};
    m_selfEntryPositionY = 0.0f;
    m_alwaysShowBottomEntry = false;
    SetShareButtonState(nullptr, {});
}

void LeaderboardMenuContentManager::OnLateUpdate() {
    StopInitialScrollOnPress();
    PlaceSelfEntries();
}

void LeaderboardMenuContentManager::StopInitialScrollOnPress() {
    if (m_initialScrolling.IsActive() && IsAnyFingerPressed()) {
        m_initialScrolling.Kill();
        m_initialScrolling = {};
    }
}

void LeaderboardMenuContentManager::PlaceSelfEntries() {
    // Until a listed row is marked there is nothing to compare, so the flag alone decides about
    // the bottom copy. This is how a provisional score stays visible while a board loads.
    if (!m_selfEntry || !m_selfEntryTop || !m_selfEntryBottom) {
        m_selfEntryBottomContainer->SetActive(m_alwaysShowBottomEntry);
        m_selfEntryTopContainer->SetActive(false);
        return;
    }
    // Heights grow upwards. With the bottom copy at 100 and the top copy at 900, a listed row at
    // 40 shows the bottom copy, one at 950 shows the top copy, and one at 500 shows neither unless
    // the flag forces the bottom one.
    const float listed = MarkerY(*m_selfEntry);
    m_selfEntryBottomContainer->SetActive(listed < MarkerY(*m_selfEntryBottom) || m_alwaysShowBottomEntry);
    m_selfEntryTopContainer->SetActive(listed > MarkerY(*m_selfEntryTop));
}

}  // namespace Tandwick
