#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/Tasks/Scope.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentBase.h"

namespace Tandwick {

class FriendEntry;
class LeaderboardMenuEntry;
class LeaderboardMenuHeaderFriends;
class LocalizedText;

/// The tab of today's results among the player's friends: first those who played today's level, ranked with the
/// player, then those who have not played yet.
class LeaderboardMenuContentFriends final : public LeaderboardMenuContentBase {
public:
    void DisableVisuals() override;
    void Show(LeaderboardMenuContentManager& content, LeaderboardEventParams* eventParams, bool scrollToSelf) override;

private:
    Task<> Fill(Ref<LeaderboardMenuContentManager> content);
    void AddTitle(SceneObject& container, std::string_view identifier) const;

    Template<LeaderboardMenuHeaderFriends> m_headerEntryTemplate;
    Template<LeaderboardMenuEntry> m_friendWithScoreTemplate;
    Template<LeaderboardMenuEntry> m_selfScoreTemplate;
    Template<LocalizedText> m_titleTemplate;
    Template<FriendEntry> m_friendWithoutScoreTemplate;
    Template<> m_noFriendsBlock;
    Ref<SceneObject> m_addFriendsButtonGroup;

    TaskHandle m_filling;

    COMPONENT(LeaderboardMenuContentFriends, LeaderboardMenuContentBase,
              (m_headerEntryTemplate, m_friendWithScoreTemplate, m_selfScoreTemplate, m_titleTemplate,
               m_friendWithoutScoreTemplate, m_noFriendsBlock, m_addFriendsButtonGroup))
};

}  // namespace Tandwick
