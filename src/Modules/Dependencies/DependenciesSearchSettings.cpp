/*
 * Answers whether a path or type is covered by the search settings, by plain, case-sensitive text
 * comparison.
 */
#include "Modules/Dependencies/DependenciesSearchSettings.h"

#include <algorithm>

#include "Engine/Data/DataCheck.h"

namespace Tandwick {

REGISTER_ASSET(DependenciesSearchSettings);

namespace {

bool StartsWithAny(std::string_view path, const std::vector<std::string>& prefixes) {
    // Folder borders do not count: "Assets/Art" also matches "Assets/Artists/a.png". An empty
    // prefix matches every path.
    return std::ranges::any_of(prefixes, [path](const std::string& prefix) { return path.starts_with(prefix); });
}

}  // namespace

bool DependenciesSearchSettings::IsOutsideOfAssetsRoots(std::string_view path) const {
    return !assetsRoots.empty() && !StartsWithAny(path, assetsRoots);
}

bool DependenciesSearchSettings::ShouldIgnoreUnusedPath(std::string_view path) const {
    return StartsWithAny(path, ignorePrefixes);
}

bool DependenciesSearchSettings::ShouldIgnoreUnusedType(std::string_view typeName) const {
    // Cuts after the last "::", so "Tandwick::LevelInfo" is looked up as "LevelInfo". An entry in
    // ignoreTypes that carries a namespace therefore never matches.
    if (const std::size_t colons = typeName.rfind("::"); colons != std::string_view::npos) {
        typeName.remove_prefix(colons + 2);
    }
    return std::ranges::find(ignoreTypes, typeName) != ignoreTypes.end();
}

}  // namespace Tandwick
