#pragma once

#include "Engine/Scene/Template.h"
#include "Game/API/LeaderboardEntry.h"
#include "Game/Scenes/Menu/EventLeaderboard/BaseEventLeaderboardContent.h"

namespace Tandwick {

class EventLeaderboardEntry;
class LocalizedText;

/// The event's board among the player's friends: those who have played it, then those who have not yet.
class EventFriendsLeaderboardContent final : public BaseEventLeaderboardContent {
public:
    Task<> SetupLeaderboard(bool isTimeProtected) override;

private:
    void SetSpecialState(LeaderboardSpecialState state) override;
    void FillEntriesWithScore(const std::vector<LeaderboardEntry>& entries, std::size_t friendsCount);

    Template<EventLeaderboardEntry> m_entryTemplate;
    Template<EventLeaderboardEntry> m_selfScoreTemplate;
    Template<LocalizedText> m_titleTemplate;
    /// A row with a friend's name alone.
    Template<SceneObject> m_friendWithoutScoreTemplate;
    Ref<SceneObject> m_noFriendsBlock;
    /// Whether a board of the player alone is left empty.
    bool m_hidePlayerIfNoFriendsResult = true;

    std::string m_selfId;

    COMPONENT(EventFriendsLeaderboardContent, BaseEventLeaderboardContent,
              (m_entryTemplate, m_selfScoreTemplate, m_titleTemplate, m_friendWithoutScoreTemplate, m_noFriendsBlock,
               m_hidePlayerIfNoFriendsResult))
};

}  // namespace Tandwick
