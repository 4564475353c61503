#include "Game/Play/TryJudgement.h"

namespace Tandwick {

TryOutcome JudgeTry(const TryPieces& pieces) {
    const bool halvesMakeOne = pieces.leftPieces > 0 && pieces.rightPieces > 0;
    if (pieces.wholeCandies > 0 || halvesMakeOne) {
        return TryOutcome::Playing;
    }
    return pieces.candyEaten ? TryOutcome::Won : TryOutcome::Lost;
}

}  // namespace Tandwick
