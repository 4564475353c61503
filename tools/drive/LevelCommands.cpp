// The commands that play a level by its own coordinates.

#include "Driver.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

template <class T>
T& OfOpenLevel() {
    // Looked up anew on each call, so a condition polled over many frames notices when the level
    // closes and does not hold on to an old object.
    const Ref<T> found = ObjectTracker::GetAny<T>();
    if (!found) {
        throw CommandError("no level is open");
    }
    return *found;
}

Vec2 LevelPointOnScreen(Arguments& arguments) {
    // The x is taken first in a statement of its own, because the order of evaluation within the
    // call below is not fixed.
    const double x = arguments.Number();
    return LocalToScreen(OfOpenLevel<LevelInfo>().Object(), Vec2(x, arguments.Number()));
}

void Touch(Driver& driver, Arguments& arguments) {
    driver.Tap(LevelPointOnScreen(arguments));
}

void Drag(Driver& driver, Arguments& arguments) {
    // Both ends are turned into screen points before the swipe starts, so they do not follow a
    // level that moves under the finger.
    const Vec2 from = LevelPointOnScreen(arguments);
    const Vec2 to = LevelPointOnScreen(arguments);
    driver.Swipe(from, to, arguments.Number());
}

void RunToStep(Driver& driver, Arguments& arguments) {
    const int step = arguments.Integer();
    // A step already passed ends the wait at once. With no level open the condition itself throws,
    // so this does not wait for one to open.
    driver.RunUntil([&] { return OfOpenLevel<SimulationController>().simulationStep() >= step; }, "that step");
}

void PrintCandies(Driver&, Arguments&) {
    // Read once, so all the lines carry the same step. A level without candies prints nothing,
    // while no level at all is an error.
    const int step = OfOpenLevel<SimulationController>().simulationStep();
    for (const Candy& candy : ObjectTracker::Get<Candy>()) {
        const Vec2 position = candy.materialPoint().position;
        Log::Info("Step {}: {} at {:.2f} {:.2f}", step, candy.Object().Name(), position.x, position.y);
    }
}

const Command kCommands[] = {
    {"touch", Touch},
    {"drag", Drag},
    {"step", RunToStep},
    {"candy", PrintCandies},
};

}  // namespace
}  // namespace Tandwick
