#include "Game/Levels/LevelFilesCheck.h"

#include "Game/Levels/LevelPackRegistry.h"

namespace Tandwick::LevelFilesCheck {
namespace {

/// The main menu shows up to 15 cards (`maxLevelsToShow` in its scene), and a clock that is not yet trusted moves them
/// back a day, past today and tomorrow.
constexpr int kMenuDays = 17;

}  // namespace

std::vector<LevelDescription> MenuLevels(const LevelPackRegistry& registry, DateTime now) {
    const LevelDescription today = registry.GetTodayLevel(now);
    std::vector<LevelDescription> levels;
    std::optional<LevelDescription> level = today.TryGetNextLevel();
    if (!level) {
        level = today;
    }
    while (level && std::ssize(levels) < kMenuDays) {
        levels.push_back(*level);
        level = level->TryGetPreviousLevel();
    }
    std::ranges::reverse(levels);
    return levels;
}

void RequireFiles(LevelLoader& loader, std::span<const LevelDescription> levels) {
    for (const LevelDescription& level : levels) {
        loader.LoadRequired(level.levelTemplateName());
    }
}

}  // namespace Tandwick::LevelFilesCheck
