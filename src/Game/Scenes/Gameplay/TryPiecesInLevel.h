#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Play/TryJudgement.h"

namespace Tandwick {

class Candy;

/// The pieces of the open level: its candies and, once none of them is left in play, whether a mascot has eaten one.
TryPieces TryPiecesInLevel();
/// The same, without the candies that have left a page of that size for good.
TryPieces TryPiecesOnPage(Vec2 pageSize);
/// The same, from the same walk, with the candy that a play follows: the last whole one that it finds on the page, or
/// else the last left half. Empty when there is neither.
TryPieces TryPiecesOnPage(Vec2 pageSize, Ref<Candy>& followed);

}  // namespace Tandwick
