#include "Game/Scenes/Gameplay/TryPiecesInLevel.h"

#include <algorithm>

#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

TryPieces TryPiecesInLevel() {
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

}  // namespace Tandwick
