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
        Services::Get<LevelLoader>().LoadAsync(name);
    }
}

Template<LevelInfo> ITutorialLevels::GetLevel(int id) const {
    const std::string name = LevelName(id);
    return name.empty() ? Template<LevelInfo>() : Services::Get<LevelLoader>().LoadSync(name);
}

std::string ITutorialLevels::LevelName(int id) const {
    const std::vector<std::string> names = LevelNames();
    return id >= 0 && id < std::ssize(names) ? names[id] : std::string();
}

std::vector<std::string> TutorialLevels::LevelNames() const {
    const auto& registry = Services::Get<LevelPackRegistry>();
    const LevelPack& month = registry.GetTodayLevelPack(Services::Get<ProtectedTime>()).levelPack();
    std::vector<std::string> names = registry.levelPackTutorial.levelTemplateNames;
    names.insert(names.end(), month.additionalTutorialLevelNames.begin(), month.additionalTutorialLevelNames.end());
    return names;
}

std::vector<std::string> PracticeLevels::LevelNames() const {
    return Services::Get<LevelPackRegistry>().levelPackPractice.levelTemplateNames;
}

}  // namespace Tandwick
