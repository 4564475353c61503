#include "Game/Levels/LevelLoader.h"

#include "Game/Levels/LevelInfo.h"

namespace Tandwick {
namespace {

std::string PathOf(const std::string& levelName) {
    return fmt::format("/levels/{}/{}", LevelLoader::kLevelPathPrefix, levelName);
}

Template<LevelInfo> Read(const std::string& levelName) {
    const std::string name = PathOf(levelName);
    if (!Resources::Find(Resources::JsonPath(ObjectTree::kAssetFolder, name))) {
        return {};
    }
    const bool isALevel = static_cast<bool>(Resources::Load<ObjectTree>(name)->Root().Get<LevelInfo>());
    return isALevel ? Template<LevelInfo>(name) : Template<LevelInfo>();
}

}  // namespace

Template<LevelInfo> LevelLoader::LoadSync(const std::string& levelName) {
    if (const auto cached = m_cachedLevelTemplates.find(levelName); cached != m_cachedLevelTemplates.end()) {
        return cached->second;
    }
    Template<LevelInfo> level = Read(levelName);
    if (level) {
        m_cachedLevelTemplates[levelName] = level;
    }
    return level;
}

std::shared_ptr<LevelLoader::LoadingOperation> LevelLoader::LoadAsync(const std::string& levelName) {
    auto operation = std::make_shared<LoadingOperation>();
    operation->levelName = levelName;
    if (const auto cached = m_cachedLevelTemplates.find(levelName); cached != m_cachedLevelTemplates.end()) {
        operation->value = cached->second;
        operation->isDone = true;
    } else {
        Run(Complete(operation));
    }
    return operation;
}

std::string LevelLoader::NameOf(const Template<LevelInfo>& level) {
    const std::string folder = PathOf("");
    return level.Name().starts_with(folder) ? level.Name().substr(folder.size()) : level->Object().Name();
}

bool LevelLoader::IsLoaded(const std::string& levelName) const {
    const auto cached = m_cachedLevelTemplates.find(levelName);
    return cached != m_cachedLevelTemplates.end() && cached->second;
}

Task<> LevelLoader::Complete(std::shared_ptr<LoadingOperation> operation) {
    Log::Info("Level '{}': loading started... [{:.3f}]", operation->levelName, Time::RealtimeSinceStartup());
    ++m_loadsInFlight;
    co_await NextFrame();
    LogExceptions("LevelLoader", [&] { operation->value = Read(operation->levelName); });
    --m_loadsInFlight;

    Log::Info("Level '{}': loading finished! [{:.3f}]", operation->levelName, Time::RealtimeSinceStartup());
    operation->isDone = true;
    m_cachedLevelTemplates[operation->levelName] = operation->value;
    operation->onLoadingCompleted.Emit(operation->value);
}

}  // namespace Tandwick
