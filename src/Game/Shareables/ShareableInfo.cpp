/*
 * Counts stars collected in this try or earlier, but lists ids only for this try's, skipping
 * negative ones such as the default -1.
 */
#include "Game/Shareables/ShareableInfo.h"

#include <algorithm>

namespace Tandwick {

int ShareableInfo::starsCollected() const {
    return static_cast<int>(std::ranges::count_if(starsInfo, &StarInfo::collected));
}

std::vector<int> ShareableInfo::StarIdsOfThisTry() const {
    std::vector<int> ids;
    for (const StarInfo& star : starsInfo) {
        if (star.collectedThisTry && star.starId >= 0) {
            ids.push_back(star.starId);
        }
    }
    return ids;
}

}  // namespace Tandwick
