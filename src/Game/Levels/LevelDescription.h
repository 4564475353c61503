#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Calendar/DateTime.h"
#include "Game/Levels/LevelLoader.h"
#include "Game/Levels/LevelPackDescription.h"

namespace Tandwick {

/// Names one level: a day of a month's pack, or one of the practice levels, which stand on the days before the start.
class LevelDescription {
public:
    /// The invalid level.
    LevelDescription() = default;
    LevelDescription(const LevelPackRegistry& registry, DateTime packFirstDay, DateTime levelDay);
    LevelDescription(const LevelPackRegistry& registry, int practiceIndex);

    static LevelDescription invalid() { return {}; }

    DateTime packDate() const { return m_packFirstDay; }
    DateTime levelDate() const { return m_levelDay; }
    /// Its place in its pack's list of levels.
    int levelIndex() const { return m_levelIndex; }
    bool isPractice() const { return m_isPractice; }
    LevelPackDescription levelPack() const;
    /// Empty when the pack lists no level for this day.
    std::string levelTemplateName() const;
    bool isValid() const;
    bool isEasy() const;
    bool isHard() const;

    /// Both give nothing for an invalid level.
    Template<LevelInfo> levelTemplateSync() const;
    std::shared_ptr<LevelLoader::LoadingOperation> levelTemplateAsync() const;

    bool IsUnlocked(const ProtectedTime& protectedTime) const;
    bool IsToday(const ProtectedTime& protectedTime) const;
    bool IsToday(DateTime utcNow) const;
    bool IsSame(const LevelDescription& another) const;

    /// The neighbours are valid levels, or none. A looping calendar always has a next one.
    std::optional<LevelDescription> TryGetNextLevel() const;
    std::optional<LevelDescription> TryGetPreviousLevel() const;

private:
    const std::string* FindTemplateName() const;

    const LevelPackRegistry* m_registry = nullptr;
    DateTime m_packFirstDay = DateTime::UnixEpoch();
    DateTime m_levelDay = DateTime::UnixEpoch();
    int m_levelIndex = 0;
    bool m_isPractice = false;
};

}  // namespace Tandwick
