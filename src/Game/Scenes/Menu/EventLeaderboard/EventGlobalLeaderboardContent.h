#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Orvane/Leaderboards/LeaderboardStanding.h"
#include "Game/Scenes/Menu/EventLeaderboard/BaseEventLeaderboardContent.h"

namespace Tandwick {

class EventLeaderboardEntry;
class LocalizedTextWithArguments;

/// The event's whole board: its top rows once implausible runs are left out, with the player's own row pinned to
/// the top or the bottom while it is scrolled out of view.
class EventGlobalLeaderboardContent final : public BaseEventLeaderboardContent {
public:
    void DisableVisuals() override;
    Task<> SetupLeaderboard(bool isTimeProtected) override;

    /// The player's row, before the board has told where they stand.
    static LeaderboardEntry CreatePlayerEntry(std::int64_t score);

private:
    void UpdateSelfEntries() override;

    void FillWithEntries(const LeaderboardStanding& info);
    void ShowPinnedRows(const LeaderboardEntry& self);

    Template<EventLeaderboardEntry> m_entrySelfTemplate;
    Template<EventLeaderboardEntry> m_entryOthersTemplate;
    Ref<EventLeaderboardEntry> m_selfEntryTop;
    Ref<EventLeaderboardEntry> m_selfEntryBottom;
    Ref<LocalizedTextWithArguments> m_bottomPanelText;
    Ref<SceneObject> m_bottomPanelContainer;

    /// Shows the bottom pinned row even while the player's row is in view, or when there is none in the list.
    bool m_alwaysShowBottomEntry = false;
    Ref<EventLeaderboardEntry> m_selfEntry;

    COMPONENT(EventGlobalLeaderboardContent, BaseEventLeaderboardContent,
              (m_entrySelfTemplate, m_entryOthersTemplate, m_selfEntryTop, m_selfEntryBottom, m_bottomPanelText,
               m_bottomPanelContainer))
};

}  // namespace Tandwick
