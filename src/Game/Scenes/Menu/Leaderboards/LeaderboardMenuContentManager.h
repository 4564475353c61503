#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"
#include "Game/API/LeaderboardEntry.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

class CanvasGroup;
class ILeaderboard;
class LeaderboardMenuEntry;
class LeaderboardsShareButtonView;
class LocalizedText;
class ScrollView;

/// The list that every tab of the leaderboard screen fills: its rows, its loading, empty and error states, the
/// player's own row pinned to the top or the bottom edge while it is scrolled out of view, and the share button.
class LeaderboardMenuContentManager final : public Component {
public:
    enum class SpecialState { None, Loading, NoEntries, Error };

    SceneObject& entriesContainer() const { return *m_entriesContainer; }

    void SetSpecialState(SpecialState state);
    SpecialState specialState() const { return m_specialState; }
    /// The empty state of a list with no rows to show. A board that had rows, all of them hidden as implausible, is
    /// not empty, and the player may be ranked on it, so it says so in other words.
    void ShowNoEntries(bool rowsWereHidden);
    /// Nothing and nothing turns sharing off.
    void SetShareButtonState(ILeaderboard* leaderboard, std::function<void()> shareButtonCallback);

    /// The player's row before any board says where they are.
    static LeaderboardEntry CreatePlayerEntry(std::int64_t score);

    /// `selfEntryY` is the height from the top of the list at which the row begins.
    void MarkListedSelfEntry(LeaderboardMenuEntry& selfEntry, float selfEntryY);
    void MarkTopSelfEntry(LeaderboardMenuEntry& entry);
    void MarkBottomSelfEntry(LeaderboardMenuEntry& entry);
    bool HasSelfEntry() const { return static_cast<bool>(m_selfEntry); }
    void SetAlwaysShowBottomSelfEntry(bool alwaysShow) { m_alwaysShowBottomEntry = alwaysShow; }

    void SetSelfEntriesVisibility(bool visible);
    void SetBottomPanelsVisibility(bool visible);
    void ScrollContentToTop();
    void SetScrollingEnabled(bool enabled);
    void SetContentInteractable(bool interactable);
    void MaybeScrollToSelfDelayed();
    /// Empties the list and forgets the own rows and the share state.
    void ClearEntries();

    void CleanUp();

private:
    void OnLateUpdate() override;
    void StopInitialScrollOnPress();
    void PlaceSelfEntries();

    Ref<LeaderboardsShareButtonView> m_shareButton;
    Ref<SceneObject> m_bottomPanelsContainer;
    Ref<SceneObject> m_entriesContainer;
    Ref<SceneObject> m_noEntriesParent;
    Ref<LocalizedText> m_noEntriesText;
    TextId m_emptyBoardText;
    TextId m_hiddenRowsText;
    Ref<SceneObject> m_loadingParent;
    Ref<SceneObject> m_errorParent;
    Ref<CanvasGroup> m_contentGroup;
    Ref<SceneObject> m_selfEntriesContainer;
    Ref<SceneObject> m_selfEntryTopContainer;
    Ref<SceneObject> m_selfEntryBottomContainer;
    Ref<ScrollView> m_scrollView;
    Ease m_scrollToSelfEase = Ease::InOutQuad;
    float m_scrollToSelfDuration = 1.0f;
    float m_scrollToSelfDelay = 0.5f;

    SpecialState m_specialState = SpecialState::None;
    bool m_alwaysShowBottomEntry = false;
    Tween m_initialScrolling;
    Ref<LeaderboardMenuEntry> m_selfEntry;
    Ref<LeaderboardMenuEntry> m_selfEntryBottom;
    float m_selfEntryPositionY = 0.0f;
    Ref<LeaderboardMenuEntry> m_selfEntryTop;

    COMPONENT(LeaderboardMenuContentManager, Component,
              (m_shareButton, m_bottomPanelsContainer, m_entriesContainer, m_noEntriesParent, m_noEntriesText,
               m_emptyBoardText, m_hiddenRowsText, m_loadingParent, m_errorParent, m_contentGroup,
               m_selfEntriesContainer, m_selfEntryTopContainer, m_selfEntryBottomContainer, m_scrollView,
               m_scrollToSelfEase, m_scrollToSelfDuration, m_scrollToSelfDelay),
              (MaybeScrollToSelfDelayed))
};

}  // namespace Tandwick
