#include "Game/Play/TryJudgement.h"

#include <algorithm>

#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

TryPieces TryPieces::InLevel() {
    TryPieces pieces;
    for (const Candy& candy : ObjectTracker::Get<Candy>()) {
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
    pieces.candyEaten = std::ranges::any_of(ObjectTracker::Get<Glumph>(), &Glumph::candyEaten);
    return pieces;
}

TryOutcome JudgeTry(const TryPieces& pieces) {
    const bool halvesMakeOne = pieces.leftPieces > 0 && pieces.rightPieces > 0;
    if (pieces.wholeCandies > 0 || halvesMakeOne) {
        return TryOutcome::Playing;
    }
    return pieces.candyEaten ? TryOutcome::Won : TryOutcome::Lost;
}

}  // namespace Tandwick
