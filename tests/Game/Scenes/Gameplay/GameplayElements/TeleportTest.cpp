/*
 * Checks teleports and trigger zones, which act on a candy that reaches them. The teleport test
 * places the candy and steps one teleport directly, so that entry, exit and the cut rope can be
 * judged without other motion. The zone tests let the candy reach the zone and then see which
 * locked targets work again.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Bouncer/Bouncer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Pump/Pump.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/GameplayElements/Teleport/Teleport.h"
#include "Support/LevelTest.h"

namespace Tandwick {

namespace {

using Teleports = LevelTest;
using TriggerZones = LevelTest;

TEST_F(Teleports, TakeOnlyFromTheFrontAndCutTheRopes) {
    // The groups pair the entrance with Exit. Stranger stands between them in the list, so taking
    // simply the next teleport would send the candy to the wrong place.
    LoadObjects(R"({"template": "Elements/Teleport", "Teleport": {"group": -1}},
        {"template": "Elements/Teleport", "name": "Stranger", "position": [-7, 9], "Teleport": {"group": 3}},
        {"template": "Elements/Teleport", "name": "Exit", "position": [5, -9], "rotation": 90, "Teleport": {"group": -1}},
        {"template": "Elements/Hook", "position": [0, 4]}, {"template": "Elements/Candy"},
        {"template": "Elements/Rope", "Rope": {"from": "Hook", "to": "Candy", "ropeLength": 9}})");
    DisplaceRoot();
    MaterialPoint& candy = PointOf("Candy");
    Step();
    // Moving to the right or standing still on the teleport is not an entry, so the rope has to
    // stay whole.
    for (const Vec2& velocity : {Vec2(0.5f, 0), Vec2()}) {
        candy.PlaceAt({0.3f, 0}, velocity);
        One<Teleport>().SimulationStep(PHYSICS_STEP_DELTA);
        EXPECT_FALSE(One<Rope>().IsCut());
    }
    candy.PlaceAt({0, 1.7f}, {-0.5f, 0});
    One<Teleport>().SimulationStep(PHYSICS_STEP_DELTA);
    EXPECT_TRUE(One<Rope>().IsCut());
    EXPECT_EQ(candy.position, Vec2(5, -9));
    // The entry is 1.7 off centre, yet the candy leaves from the centre of the exit. Its velocity
    // turns with the exit and keeps nine tenths, from 0.5 to 0.45.
    EXPECT_LT(Distance(candy.velocity(), {0, 0.45f}), 1e-4f);
}

TEST_F(TriggerZones, UnlockOnlyWhatTheyLocked) {
    // The zone disables On when it locks it, but Off is disabled by its own field. The zone must
    // not enable Off when it fires.
    LoadObjects(R"({"template": "Elements/TriggerZone", "TriggerZone": {"targets": ["On", "Off"]}},
        {"template": "Elements/LockedBouncer", "name": "On", "position": [7, 0]},
        {"template": "Elements/LockedBouncer", "name": "Off", "position": [-7, 0], "Bouncer": {"enabled": false}},
        {"template": "Elements/Candy", "position": [0, 6]})");
    // The candy falls from 6 and has not reached the zone after 20 steps, but has after 45.
    Step(20);
    EXPECT_FALSE(Named<Bouncer>("On").IsEnabled());
    Step(25);
    EXPECT_TRUE(Named<Bouncer>("On").IsEnabled());
    EXPECT_FALSE(Named<Bouncer>("Off").IsEnabled());
}

TEST_F(TriggerZones, KeepALockedPumpFromBlowingUntilTheyFire) {
    LoadObjects(R"({"template": "Elements/TriggerZone", "position": [0, 10], "TriggerZone": {"targets": ["Pump"]}},
        {"template": "Elements/LockedPump", "name": "Pump", "position": [-5, 0]}, {"template": "Elements/Candy"})");
    DisplaceRoot();
    MaterialPoint& candy = PointOf("Candy");
    // Placing the candy at rest first means that a speed to the right can come only from the pump
    // on its left.
    const auto isBlownByATap = [&] {
        candy.PlaceAt({});
        Tap({-5, 0});
        return candy.velocity().x > 0;
    };
    Step();
    EXPECT_FALSE(isBlownByATap());
    // Puts the candy into the zone, and the steps give it time to fire.
    candy.PlaceAt({0, 10});
    Step(20);
    EXPECT_TRUE(isBlownByATap());
}

}  // namespace

}  // namespace Tandwick
