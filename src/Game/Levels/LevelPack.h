#pragma once

#include <string>
#include <vector>

#include "Engine/Data/Asset.h"
#include "Engine/Data/Fields.h"
#include "Game/Levels/LevelSeasonalVisuals.h"

namespace Tandwick {

/// The levels and the look of one month, or of the tutorial, the practice or a live event.
struct LevelPack {
    std::string packName;
    /// One for each day from the pack's first on. Days past the end of the list have no level.
    std::vector<std::string> levelTemplateNames;
    Asset<LevelSeasonalVisuals> seasonalVisuals;
    /// These extend the tutorial of a player who starts in this month.
    std::vector<std::string> additionalTutorialLevelNames;

    int levelCount() const { return static_cast<int>(levelTemplateNames.size()); }

    RECORD(LevelPack, (packName, levelTemplateNames, seasonalVisuals, additionalTutorialLevelNames))
};

}  // namespace Tandwick
