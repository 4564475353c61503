#pragma once

#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/GeneratedLevelPreview.h"

namespace Tandwick {

class LevelInfo;
struct PreviewPictures;

/// What became of one generation of a miniature.
struct MiniatureParts {
    struct Picture {
        Ref<GameplayElementPreview> preview;
        std::string templateName;
    };

    /// From the bottom up.
    std::vector<Picture> pictures;
    /// Each may be missing.
    Ref<SceneObject> gravitySwitchButton;
    Ref<SceneObject> attractorSwitchButton;
};

/// Puts a picture of each of a level's elements under `root`, as its parameters say, for a notepad area of the given
/// size. The level is only read, and may be a sleeping template.
MiniatureParts BuildMiniature(const LevelInfo& level, GeneratedLevelPreview& root, const PreviewPictures& pictures,
                              Vec2 areaSize, bool withGlumph);

}  // namespace Tandwick
