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
    for (Candy& candy : ObjectTracker::Get<Candy>()) {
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
        pieces.candyEaten =
            std::ranges::any_of(ObjectTracker::Get<Glumph>(), [](const Glumph& glumph) { return glumph.candyEaten(); });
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

TryPieces TryPiecesOnPage(Vec2 pageSize, Ref<Candy>& followed) {
    // Asked after every step of a play: the walk's candies are alive, so they are noted without handles.
    Candy* whole = nullptr;
    Candy* left = nullptr;
    const TryPieces pieces = CountPieces([&](Candy& candy) {
        if (HasLeftThePage(candy.materialPoint().position, pageSize)) {
            return false;
        }
        if (candy.type() == CandyType::Whole) {
            whole = &candy;
        } else if (candy.type() == CandyType::LeftPiece) {
            left = &candy;
        }
        return true;
    });
    followed = whole ? whole : left;
    return pieces;
}

}  // namespace Tandwick
