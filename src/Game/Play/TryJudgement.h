#pragma once

#include "Engine/Core/Math.h"

namespace Tandwick {

/// Where a try stands: it goes on while a candy can still be eaten, and it is over once none can.
enum class TryOutcome { Playing, Won, Lost };

/// What the judgement of a try looks at: the candies still in play, and whether a mascot has eaten one.
struct TryPieces {
    int wholeCandies = 0;
    int leftPieces = 0;
    int rightPieces = 0;
    bool candyEaten = false;
};

/// A half alone can never be eaten, so it ends the try as surely as no candy at all.
TryOutcome JudgeTry(const TryPieces& pieces);

/// How far beyond the page's edges, in level units, a candy is gone for good: nothing in a level brings one back from
/// there. The game waits for its death area to break such a candy; a tool that plays levels need not.
inline constexpr float kGoneBeyondPage = 12.0f;

/// Whether a candy at `position`, in level space, has left a page of `pageSize` for good. Such a candy is no longer in
/// play, whatever still holds it.
bool HasLeftThePage(Vec2 position, Vec2 pageSize);

}  // namespace Tandwick
