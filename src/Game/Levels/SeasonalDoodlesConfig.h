#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Data/Asset.h"
#include "Engine/Data/Fields.h"
#include "Engine/Graphics/Sprite.h"

namespace Tandwick {

/// The frames of the doodles in a month's notepad margins, and the ink they are drawn in on each kind of screen.
struct SeasonalDoodlesConfig {
    std::vector<Asset<Sprite>> topSprites;
    std::vector<Asset<Sprite>> bottomSprites;
    std::vector<Asset<Sprite>> sideSprites;
    Color gameplayColor;
    Color menuColor;
    Color resultScreenColor;

    RECORD(SeasonalDoodlesConfig, (topSprites, bottomSprites, sideSprites, gameplayColor, menuColor, resultScreenColor))
};

}  // namespace Tandwick
