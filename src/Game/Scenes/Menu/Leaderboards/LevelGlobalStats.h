#pragma once

#include <optional>

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Scope.h"
#include "Game/Levels/LevelDescription.h"

namespace Tandwick {

class MenuContext;
class PlayerProgress;
class MenuNotepadAnimationHelper;
class LevelGlobalStatsView;

/// Today's card's share of players with every star. It loads once the card is set up and shows once the card has
/// appeared; while it loads or shows, the main menu's own badges keep out of its place. A tap opens today's board.
class LevelGlobalStats final : public Component {
public:
    bool isShown() const { return m_isShown; }
    bool IsAppeared() const { return m_isAppeared; }

    /// For the player of `player` at the time `now`.
    void Initialize(const LevelDescription& level, PlayerProgress& player, DateTime now);
    void HideGlobalStatsView();
    void OpenDailyLeaderboard();

private:
    void OnCreate() override;
    Task<> SetUp(LevelDescription level, PlayerProgress& player, DateTime now);
    Task<> AppearAfterAWhile();
    void ShowView();

    Ref<LevelGlobalStatsView> m_globalStatsView;
    Ref<MenuNotepadAnimationHelper> m_menuNotepadAnimationHelper;

    MenuContext* m_context = nullptr;
    std::optional<LevelDescription> m_levelDescription;
    bool m_isAppeared = false;
    bool m_isShown = false;
    TaskHandle m_setUp;

    COMPONENT(LevelGlobalStats, Component, (m_globalStatsView, m_menuNotepadAnimationHelper), (OpenDailyLeaderboard))
};

}  // namespace Tandwick
