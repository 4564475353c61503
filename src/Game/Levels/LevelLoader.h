#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Scene/Template.h"

namespace Tandwick {

class LevelInfo;

/// Loads the levels of data/levels/TwkdLevels by name, and keeps them for the rest of the run.
/// A level that does not exist is no error here: it comes back as an empty template.
class LevelLoader final : public Component {
public:
    /// A level that is on its way, or has arrived.
    struct LoadingOperation {
        std::string levelName;
        Template<LevelInfo> value;
        bool isDone = false;
        /// Never emitted for an operation that was done from the start.
        Signal<const Template<LevelInfo>&> onLoadingCompleted;
    };

    static constexpr std::string_view kLevelPathPrefix = "TwkdLevels";

    /// Throws a DataError when the level's file is faulty.
    Template<LevelInfo> LoadSync(const std::string& levelName);
    /// The same, for a level that must be there: throws a DataError that names the file when it is missing, faulty or
    /// holds no level.
    Template<LevelInfo> LoadRequired(const std::string& levelName);
    /// Logs that error, naming the file, and ends with an empty template.
    std::shared_ptr<LoadingOperation> LoadAsync(const std::string& levelName);

    /// The name that it was loaded by.
    static std::string NameOf(const Template<LevelInfo>& level);
    /// The level's file under data/, such as "levels/TwkdLevels/Dec28.json".
    static std::string FileOf(const std::string& levelName);
    bool IsLoaded(const std::string& levelName) const;
    bool isLoadingSomething() const { return m_loadsInFlight > 0; }

private:
    Task<> Complete(std::shared_ptr<LoadingOperation> operation);

    std::map<std::string, Template<LevelInfo>> m_cachedLevelTemplates;
    int m_loadsInFlight = 0;

    COMPONENT(LevelLoader, Component, ())
};

}  // namespace Tandwick
