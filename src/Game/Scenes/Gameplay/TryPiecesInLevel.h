#pragma once

#include "Game/Play/TryJudgement.h"

namespace Tandwick {

/// The pieces of the open level: its candies and, once none of them is left in play, whether a mascot has eaten one.
TryPieces TryPiecesInLevel();
/// The same, without the candies that have left a page of that size for good.
TryPieces TryPiecesOnPage(Vec2 pageSize);

}  // namespace Tandwick
