/*
 * Finds the pictures for a record by its radius, taking the first setup in the list whose range
 * holds it.
 */
#include "Game/Scenes/Gameplay/GameplayElements/RotatingRecord/RotatingRecordSettings.h"

namespace Tandwick {

REGISTER_ASSET(RotatingRecordSettings);

const RotatingRecordVisualSetup* RotatingRecordSettings::FindVisualSetup(float radius) const {
    const auto found = std::ranges::find_if(
        visualSetups, [radius](const auto& setup) { return setup.minRadius <= radius && radius < setup.maxRadius; });
    // Points into visualSetups, so it holds only while that list is unchanged.
    return found == visualSetups.end() ? nullptr : &*found;
}

}  // namespace Tandwick
