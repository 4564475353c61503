#pragma once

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

}  // namespace Tandwick
