/*
 * Turns an index in a run of levels into a level to preload or load, while the subclasses supply
 * the names. The names are gathered anew on each call, so the tutorial's length can change with
 * today's level pack.
 */
#include "Game/Tutorial/TutorialLevels.h"

#include "Game/Levels/LevelPackRegistry.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

int ITutorialLevels::LevelsCount() const {
    return static_cast<int>(LevelNames().size());
}

void ITutorialLevels::PreloadLevel(int id) const {
    if (const std::string name = LevelName(id); !name.empty()) {
        m_loader.LoadAsync(name);
    }
}

Template<LevelInfo> ITutorialLevels::GetLevel(int id) const {
    const std::string name = LevelName(id);
    return name.empty() ? Template<LevelInfo>() : m_loader.LoadSync(name);
}

// An empty name stands for an index out of range, and both callers test for it before they use the
// loader. With 3 names, 0 to 2 are valid, while -1 and 3 give an empty name.
std::string ITutorialLevels::LevelName(int id) const {
    const std::vector<std::string> names = LevelNames();
    return id >= 0 && id < std::ssize(names) ? names[id] : std::string();
}

std::vector<std::string> TutorialLevels::LevelNames() const {
    const LevelPack& month = m_registry.GetTodayLevelPack(Services::Get<ProtectedTime>()).levelPack();
    // A copy, so that the month's names are not added to the registry's own list.
    std::vector<std::string> names = m_registry.levelPackTutorial.levelTemplateNames;
    names.insert(names.end(), month.additionalTutorialLevelNames.begin(), month.additionalTutorialLevelNames.end());
    return names;
}

std::vector<std::string> PracticeLevels::LevelNames() const {
    return m_registry.levelPackPractice.levelTemplateNames;
}

}  // namespace Tandwick
