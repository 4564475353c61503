/*
 * Finds level templates by name and caches them. LoadSync and LoadRequired read at once, while
 * LoadAsync hands out an operation that Complete fills in a frame later. An empty template in the
 * cache stands for an asynchronous load that failed, so being cached and being loaded are
 * different things.
 */
#include "Game/Levels/LevelLoader.h"

#include "Game/Levels/LevelInfo.h"

namespace Tandwick {
namespace {

std::string PathOf(const std::string& levelName) {
    return fmt::format("/levels/{}/{}", LevelLoader::kLevelPathPrefix, levelName);
}

Template<LevelInfo> Read(const std::string& levelName) {
    const std::string name = PathOf(levelName);
    // A missing file is told apart here, before Load, and yields an empty template instead of an
    // error.
    if (!Resources::Find(LevelLoader::FileOf(levelName))) {
        return {};
    }
    // The file may hold an object tree whose root is no LevelInfo; that too comes back empty.
    const bool isALevel = static_cast<bool>(Resources::Load<ObjectTree>(name)->Root().Get<LevelInfo>());
    return isALevel ? Template<LevelInfo>(name) : Template<LevelInfo>();
}

/// The same, with the error of a faulty file naming it as the level's.
Template<LevelInfo> ReadNamingTheFile(const std::string& levelName) {
    try {
        return Read(levelName);
    } catch (const DataError& error) {
        throw DataError(fmt::format("The level file {} is damaged: {}", LevelLoader::FileOf(levelName), error.what()));
    }
}

}  // namespace

Template<LevelInfo> LevelLoader::LoadSync(const std::string& levelName) {
    if (const auto cached = m_cachedLevelTemplates.find(levelName); cached != m_cachedLevelTemplates.end()) {
        // This may be the empty template of a failed LoadAsync, which is then returned without
        // another read.
        return cached->second;
    }
    Template<LevelInfo> level = Read(levelName);
    // An empty result is not cached here, so the next call looks for the file again.
    if (level) {
        m_cachedLevelTemplates[levelName] = level;
    }
    return level;
}

Template<LevelInfo> LevelLoader::LoadRequired(const std::string& levelName) {
    if (IsLoaded(levelName)) {
        return m_cachedLevelTemplates[levelName];
    }
    // Read again rather than trust the cache, which keeps a load that failed as an empty template.
    Template<LevelInfo> level = ReadNamingTheFile(levelName);
    if (!level) {
        throw DataError(fmt::format("The level file {} is missing or holds no level", FileOf(levelName)));
    }
    return m_cachedLevelTemplates[levelName] = level;
}

std::shared_ptr<LevelLoader::LoadingOperation> LevelLoader::LoadAsync(const std::string& levelName) {
    auto operation = std::make_shared<LoadingOperation>();
    operation->levelName = levelName;
    if (const auto cached = m_cachedLevelTemplates.find(levelName); cached != m_cachedLevelTemplates.end()) {
        operation->value = cached->second;
        // The operation is finished before the caller sees it, so callers must check isDone before
        // they wait for the signal.
        operation->isDone = true;
    } else {
        Run(Complete(operation));
    }
    return operation;
}

std::string LevelLoader::NameOf(const Template<LevelInfo>& level) {
    // With an empty name the path ends in its slash, so "/levels/TwkdLevels/Dec28" is cut to
    // "Dec28". A template from elsewhere goes by the name of its root object.
    const std::string folder = PathOf("");
    return level.Name().starts_with(folder) ? level.Name().substr(folder.size()) : level->Object().Name();
}

std::string LevelLoader::FileOf(const std::string& levelName) {
    return Resources::JsonPath(ObjectTree::kAssetFolder, PathOf(levelName));
}

bool LevelLoader::IsLoaded(const std::string& levelName) const {
    const auto cached = m_cachedLevelTemplates.find(levelName);
    return cached != m_cachedLevelTemplates.end() && cached->second;
}

// The operation is taken by value, so the coroutine shares its ownership and it outlives the wait
// even if the caller drops it.
Task<> LevelLoader::Complete(std::shared_ptr<LoadingOperation> operation) {
    Log::Info("Level '{}': loading started... [{:.3f}]", operation->levelName, Time::RealtimeSinceStartup());
    ++m_loadsInFlight;
    // The caller gets the operation back before the load ends, and so has time to connect to
    // onLoadingCompleted.
    co_await NextFrame();
    try {
        operation->value = ReadNamingTheFile(operation->levelName);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
    --m_loadsInFlight;

    Log::Info("Level '{}': loading finished! [{:.3f}]", operation->levelName, Time::RealtimeSinceStartup());
    // The flag and the cache are set before the signal, so that a handler finds the level done and
    // loaded. After an error the value is still empty, and the signal is emitted all the same.
    operation->isDone = true;
    m_cachedLevelTemplates[operation->levelName] = operation->value;
    operation->onLoadingCompleted.Emit(operation->value);
}

}  // namespace Tandwick
