/*
 * Plays parts of the open level on the player's behalf by acting on the objects that ObjectTracker
 * finds. Stars are taken with the same event as in play, so that the counters follow, and a win is
 * brought about by moving the candy to the mascot, which leaves the level to end in its own way.
 */
#include "Game/Scenes/Gameplay/GameHacks.h"

#include "Game/Events/LiveEventsManager.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/GameplayElements/Cannon/Cannon.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"
#include "Game/Scenes/Gameplay/Quests/QuestElement.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

namespace {

/// A run that took no time at all would count as none.
void IncreaseTimeIfNeed() {
    const Ref<GameSceneController> game = ObjectTracker::GetAny<GameSceneController>();
    // A missing game or a try without a standing gives no run, and nothing is added. A time of 0.4
    // seconds gets one more second, while a time of 2 seconds is left alone.
    if (const auto run = game ? game->currentTry().Standing() : std::nullopt; run && run->previousLevelTime <= 1.0f) {
        Services::Get<LiveEventsManager>().run.AddOneSecondToLevelTime();
    }
}

void FreeCandies() {
    for (Cannon& cannon : ObjectTracker::Get<Cannon>()) {
        cannon.LaunchTarget();
    }
    // Every rope is tried with every candy, as a level may hold several of both.
    for (Rope& rope : ObjectTracker::Get<Rope>()) {
        for (const Candy& candy : ObjectTracker::Get<Candy>()) {
            rope.Cut(candy.materialPoint(), false);
        }
    }
}

void RestCandiesAt(Vec2 position) {
    for (const Candy& candy : ObjectTracker::Get<Candy>()) {
        candy.materialPoint().position = position;
        // Both positions are set alike so that the candy does not carry the jump on as speed.
        candy.materialPoint().oldPosition = position;
    }
}

}  // namespace

void GameHacks::CollectOneStar() {
    if (const Ref<Star> star = ObjectTracker::GetAny<Star>()) {
        CollectStar(*star, false);
    }
}

void GameHacks::CollectAllStars() {
    for (Star& star : ObjectTracker::Get<Star>()) {
        CollectStar(star, false);
    }
}

void GameHacks::CollectAllStarsAndEatCandy() {
    // The stars go first, because the eaten candy ends the try.
    CollectAllStars();
    EatCandy();
}

void GameHacks::EatCandy() {
    IncreaseTimeIfNeed();
    FreeCandies();
    for (const Glumph& mascot : ObjectTracker::Get<Glumph>()) {
        // A mascot outside the level, such as one in the surrounding scene, is passed over. With
        // several in the level, all candies end up at the last one visited.
        if (mascot.Object().GetInParents<LevelInfo>()) {
            RestCandiesAt(LevelSpace::PositionOf(mascot.Object()));
        }
    }
}

void GameHacks::CollectOneQuestElement() {
    const Ref<StarCollector> collector = ObjectTracker::GetAny<StarCollector>();
    if (const Ref<QuestElement> element = ObjectTracker::GetAny<QuestElement>(); collector && element) {
        element->CheatCollect(*collector);
    }
}

void GameHacks::CollectAllQuestElements() {
    if (const Ref<StarCollector> collector = ObjectTracker::GetAny<StarCollector>()) {
        for (QuestElement& element : ObjectTracker::Get<QuestElement>()) {
            element.CheatCollect(*collector);
        }
    }
}

void GameHacks::CollectStar(Star& star, bool noEffects) {
    // Without a candy in play the star stays where it is, since the event needs a collector to
    // name.
    if (const Ref<Candy> candy = ObjectTracker::GetAny<Candy>()) {
        CollectStar(*candy, star, noEffects);
    }
}

void GameHacks::CollectStar(Candy& candy, Star& star, bool noEffects) {
    // The event refers to the star, so it is sent before the star is destroyed. Without effects
    // GameSceneController does not count the star, because it counts these events.
    if (!noEffects) {
        star.onStarCollected.Emit();
        EventBus::Post(OnStarCollected{star, candy.Object().Get<StarCollector>()});
    }
    // At once, as a star that the candy takes: the star counter counts those that are still in play.
    star.Object().Destroy();
}

}  // namespace Tandwick
