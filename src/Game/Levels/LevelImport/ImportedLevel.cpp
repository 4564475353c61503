/*
 * Tells whether the reader left anything out or found unsupported settings, and lists what stops
 * the import: no mascot, no map size or no candy.
 */
#include "Game/Levels/LevelImport/ImportedLevel.h"

namespace Tandwick {

bool ImportedLevel::hasWarnings() const {
    return !ignoredNodes.empty() || !ignoredAttributes.empty() || !nonDefaultAttributes.empty() ||
           !ignoredObjects.empty() || !ignoredLayers.empty();
}

std::vector<std::string> ImportedLevel::Errors() const {
    constexpr float kSmallestSide = 0.01f;
    std::vector<std::string> errors;
    if (glumphs.empty()) {
        errors.emplace_back("it has no mascot");
    }
    if (mapSize.x < kSmallestSide || mapSize.y < kSmallestSide) {
        errors.emplace_back("its map has no size");
    }
    // front() needs the empty test before it, and only the first lantern counts.
    if (candies.empty() && (lanterns.empty() || !lanterns.front().withCandy)) {
        errors.emplace_back("it has no candy, and no lantern that brings one");
    }
    return errors;
}

}  // namespace Tandwick
