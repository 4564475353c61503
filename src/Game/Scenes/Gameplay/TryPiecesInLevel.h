#pragma once

#include "Game/Play/TryJudgement.h"

namespace Tandwick {

/// The pieces of the open level: its candies and whether a mascot has eaten one.
TryPieces TryPiecesInLevel();

}  // namespace Tandwick
