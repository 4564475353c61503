/*
 * Decides whether a try goes on, from the pieces left and where they are.
 */
#include "Game/Play/TryJudgement.h"

#include "Engine/Core/Rect.h"

namespace Tandwick {

TryOutcome JudgeTry(const TryPieces& pieces) {
    // Two left halves with no right one do not count as a candy.
    const bool halvesMakeOne = pieces.leftPieces > 0 && pieces.rightPieces > 0;
    if (pieces.wholeCandies > 0 || halvesMakeOne) {
        return TryOutcome::Playing;
    }
    return pieces.candyEaten ? TryOutcome::Won : TryOutcome::Lost;
}

bool HasLeftThePage(Vec2 position, Vec2 pageSize) {
    return !Rect::FromCenter({}, pageSize).Expanded(Vec2(kGoneBeyondPage)).Contains(position);
}

}  // namespace Tandwick
