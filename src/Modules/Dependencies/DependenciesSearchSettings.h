#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Data/Fields.h"

namespace Tandwick {

/// Where the search for asset dependencies and unused assets looks, and what it passes over. Paths are compared as
/// text prefixes, relative to the project's root.
struct DependenciesSearchSettings {
    /// The folders of the project's own assets; none means every asset of the project.
    std::vector<std::string> assetsRoots;
    /// Assets under these are never reported as unused.
    std::vector<std::string> ignorePrefixes;
    /// Types, by their name without namespace, whose assets are never reported as unused.
    std::vector<std::string> ignoreTypes;
    /// Types whose assets are listed before all others.
    std::vector<std::string> importantTypes;

    bool IsOutsideOfAssetsRoots(std::string_view path) const;
    bool ShouldIgnoreUnusedPath(std::string_view path) const;
    /// `typeName` may carry its namespace, as "Tandwick::LevelInfo" does.
    bool ShouldIgnoreUnusedType(std::string_view typeName) const;

    RECORD(DependenciesSearchSettings, (assetsRoots, ignorePrefixes, ignoreTypes, importantTypes))
};

}  // namespace Tandwick
