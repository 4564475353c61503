#pragma once

#include <optional>

#include "Game/Levels/LevelDescription.h"

namespace Tandwick {

/// Remembers, for this run, which day and month the player last had in view, so that each screen opens there.
class MenuContext {
public:
    const std::optional<LevelDescription>& MainMenuLevelToShow() const { return m_selectedLevel; }
    const std::optional<LevelPackDescription>& CalendarPackToShow() const { return m_selectedPack; }
    bool CalendarShowComingSoon() const { return m_comingSoonPackSelected; }

    void OnLevelSelected(const LevelDescription& level);
    void OnPackSelected(const LevelPackDescription& pack, bool comingSoon);
    void ResetSelectedLevel();

    /// The state of the main menu's badge of global statistics.
    bool IsLoadingGlobalStats = false;
    bool IsShowingGlobalStats = false;

private:
    std::optional<LevelDescription> m_selectedLevel;
    std::optional<LevelPackDescription> m_selectedPack;
    bool m_comingSoonPackSelected = false;
};

}  // namespace Tandwick
