/*
 * Keeps level and pack in step: choosing a level also chooses its pack, while choosing a pack
 * leaves the level as it was.
 */
#include "Game/Scenes/Shared/MenuContext.h"

namespace Tandwick {

void MenuContext::OnLevelSelected(const LevelDescription& level) {
    m_selectedLevel = level;
    OnPackSelected(level.levelPack(), false);
}

void MenuContext::OnPackSelected(const LevelPackDescription& pack, bool comingSoon) {
    m_comingSoonPackSelected = comingSoon;
    // The coming soon page stands for no pack, so the one passed in is ignored.
    m_selectedPack = comingSoon ? std::nullopt : std::optional(pack);
}

void MenuContext::ResetSelectedLevel() {
    m_selectedLevel.reset();
    m_selectedPack.reset();
    m_comingSoonPackSelected = false;
}

}  // namespace Tandwick
