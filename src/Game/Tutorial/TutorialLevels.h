#pragma once

#include <string>
#include <vector>

#include "Game/Levels/LevelLoader.h"

namespace Tandwick {

class LevelPackRegistry;

/// A run of levels that a new player goes through by index, before the calendar.
class ITutorialLevels {
public:
    ITutorialLevels(const LevelPackRegistry& registry, LevelLoader& loader) : m_registry(registry), m_loader(loader) {}
    virtual ~ITutorialLevels() = default;

    int LevelsCount() const;
    /// An index outside the run preloads nothing and gives nothing.
    void PreloadLevel(int id) const;
    Template<LevelInfo> GetLevel(int id) const;

protected:
    const LevelPackRegistry& m_registry;

private:
    virtual std::vector<std::string> LevelNames() const = 0;
    std::string LevelName(int id) const;

    LevelLoader& m_loader;
};

/// The tutorial pack, followed by the lessons that this month's levels need.
class TutorialLevels final : public ITutorialLevels {
public:
    using ITutorialLevels::ITutorialLevels;

private:
    std::vector<std::string> LevelNames() const override;
};

/// The practice pack.
class PracticeLevels final : public ITutorialLevels {
public:
    using ITutorialLevels::ITutorialLevels;

private:
    std::vector<std::string> LevelNames() const override;
};

}  // namespace Tandwick
