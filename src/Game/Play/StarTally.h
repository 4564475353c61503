#pragma once

namespace Tandwick {

/// The stars of a level, and how many of them the player has.
struct StarTally {
    int total = 0;
    int collectedBefore = 0;
    int collectedThisTry = 0;

    int collected() const { return collectedBefore + collectedThisTry; }
    bool allCollected() const { return collected() >= total; }
    bool crownEarned() const { return collectedThisTry >= total; }
};

}  // namespace Tandwick
