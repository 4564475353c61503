/*
 * Checks the settings that tell a dependency search which asset paths lie outside its roots and
 * which unused paths and types to pass over. The settings are plain data filled in by field name,
 * and the answers come from them alone.
 */
#include "Modules/Dependencies/DependenciesSearchSettings.h"

#include <gtest/gtest.h>

namespace Tandwick {
namespace {

TEST(DependenciesSearchSettingsTest, WithoutRootsOrIgnoresNothingIsSetApart) {
    const DependenciesSearchSettings settings;
    // An empty list of roots means that there is no restriction, not that every path is outside.
    EXPECT_FALSE(settings.IsOutsideOfAssetsRoots("data/art/Candy.svg"));
    EXPECT_FALSE(settings.ShouldIgnoreUnusedPath("data/art/Candy.svg"));
    EXPECT_FALSE(settings.ShouldIgnoreUnusedType("LevelInfo"));
}

/// Only text prefixes are compared: a sibling folder whose name begins with a root's counts as inside it.
TEST(DependenciesSearchSettingsTest, PathsAreComparedAsTextPrefixes) {
    const DependenciesSearchSettings settings{.assetsRoots = {"data/art", "data/levels"},
                                              .ignorePrefixes = {"data/levels/Debug"}};
    struct Case {
        const char* path;
        bool outside;
        bool ignored;
    };
    // The two answers are independent: the Debug file lies inside a root and is still ignored,
    // while the scene lies outside and is not ignored.
    for (const auto& [path, outside, ignored] :
         {Case{"data/art", false, false}, Case{"data/artwork/Old.svg", false, false},
          Case{"data/levels/Debug/Ropes.json", false, true}, Case{"data/scenes/MainMenu.json", true, false}}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(settings.IsOutsideOfAssetsRoots(path), outside);
        EXPECT_EQ(settings.ShouldIgnoreUnusedPath(path), ignored);
    }
}

TEST(DependenciesSearchSettingsTest, TypesAreMatchedByTheirNameWithoutNamespace) {
    const DependenciesSearchSettings settings{.ignoreTypes = {"LevelInfo"}};
    EXPECT_TRUE(settings.ShouldIgnoreUnusedType("LevelInfo"));
    // The namespace is dropped before the comparison. What remains must match in full, so neither
    // a longer name nor a part of it counts.
    EXPECT_TRUE(settings.ShouldIgnoreUnusedType("Tandwick::LevelInfo"));
    EXPECT_FALSE(settings.ShouldIgnoreUnusedType("LevelInfoView"));
    EXPECT_FALSE(settings.ShouldIgnoreUnusedType("Info"));
}

}  // namespace
}  // namespace Tandwick
