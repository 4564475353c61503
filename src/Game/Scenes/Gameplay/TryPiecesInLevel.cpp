#include "Game/Scenes/Gameplay/TryPiecesInLevel.h"

#include <algorithm>

#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

template <class IsInPlay>
TryPieces CountPieces(IsInPlay isInPlay) {
    TryPieces pieces;
    for (const Candy& candy : ObjectTracker::Get<Candy>()) {
        if (!isInPlay(candy)) {
            continue;
        }
        switch (candy.type()) {
            case CandyType::Whole:
                ++pieces.wholeCandies;
                break;
            case CandyType::LeftPiece:
                ++pieces.leftPieces;
                break;
            case CandyType::RightPiece:
                ++pieces.rightPieces;
                break;
        }
    }
    // While a candy is still in play the try goes on, whatever a mascot has eaten.
    if (JudgeTry(pieces) != TryOutcome::Playing) {
        pieces.candyEaten = std::ranges::any_of(ObjectTracker::Get<Glumph>(), &Glumph::candyEaten);
    }
    return pieces;
}

}  // namespace

TryPieces TryPiecesInLevel() {
    return CountPieces([](const Candy&) { return true; });
}

TryPieces TryPiecesOnPage(Vec2 pageSize) {
    return CountPieces([&](const Candy& candy) { return !HasLeftThePage(candy.materialPoint().position, pageSize); });
}

}  // namespace Tandwick
