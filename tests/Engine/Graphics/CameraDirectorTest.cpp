/*
 * Follows a camera as it blends between two virtual cameras, compared by position and view size.
 */
#include "Engine/Graphics/CameraDirector.h"

#include "Support/EngineTest.h"

namespace Tandwick {

using CameraDirectorTest = EngineTest;

TEST_F(CameraDirectorTest, BlendsToTheHighestViewTurnsBackSmoothlyAndCutsWhenItsViewDies) {
    SceneObject& rig = Spawn(R"({"Camera": {}, "CameraDirector": {"blendSeconds": 2}})");
    SceneObject& close = Spawn(R"({"position": [10, 0], "VirtualCamera": {"priority": 5, "orthographicSize": 4}})");
    SceneObject& distant = Spawn(R"({"position": [20, 0], "VirtualCamera": {"orthographicSize": 8}})");
    RunFrame();
    EXPECT_EQ(rig.Position().x, 10);

    distant.Get<VirtualCamera>()->priority = 9;
    // Sixty frames are half of the blend: 15 lies between 10 and 20, and 6 between 4 and 8.
    RunFrames(60);
    EXPECT_NEAR(rig.Position().x, 15, 0.01f);
    EXPECT_NEAR(rig.Get<Camera>()->orthographicSize, 6, 0.01f);

    distant.SetActive(false);
    RunFrame();
    // The way back starts from the blended position, not from 20.
    EXPECT_NEAR(rig.Position().x, 15, 0.01f);
    RunSeconds(2);
    EXPECT_EQ(rig.Position().x, 10);

    // With its current view gone there is nothing to blend from, so one frame reaches 20.
    close.Destroy();
    distant.SetActive(true);
    RunFrame();
    EXPECT_EQ(rig.Position().x, 20);
}

}  // namespace Tandwick
