#pragma once

namespace Tandwick {

class Candy;
class Star;

/// Shortcuts that act on the open level. Each does nothing when what it needs is not there.
namespace GameHacks {

void CollectOneStar();
void CollectAllStars();
void CollectAllStarsAndEatCandy();
/// Frees the candy and puts it onto the mascot, who eats it in the next step.
void EatCandy();
/// Quest collectibles go to the first star collector; without one nothing is picked up.
void CollectOneQuestElement();
void CollectAllQuestElements();

/// Takes a star wherever it is, even a disabled or darkened one. With `noEffects` nobody hears of it.
void CollectStar(Star& star, bool noEffects);
void CollectStar(Candy& candy, Star& star, bool noEffects);

}  // namespace GameHacks

}  // namespace Tandwick
