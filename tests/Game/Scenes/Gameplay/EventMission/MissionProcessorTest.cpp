/*
 * Plays an event run through real game scenes with a mission to collect no more than one star, and
 * records each status the player is sent. The mission is failed, won back by a restart and then
 * completed with the last level, which shows that its state carries over from scene to scene.
 */
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Gameplay/EventMission/OnMissionStatusChanged.h"
#include "Game/Scenes/Gameplay/GameHacks.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"
#include "Support/GameSceneTest.h"
#include "Support/LiveEventTest.h"

namespace Tandwick {

using MissionProcessorTest = GameSceneTest;

TEST_F(MissionProcessorTest, AMissionIsLostWonBackAndCompletedOverTheScenesOfARun) {
    for (LevelPack& pack : Services::Get<LevelPackRegistry>().levelPacks) {
        pack.levelTemplateNames = {"Tutorial1", "Tutorial2", "Practice1", "Practice2"};
    }
    auto& events = Services::Get<LiveEventsManager>();
    MoveEventsOn();
    Services::Get<PlayerProgress>().GetProgress().eventData.mission->current =
        CreateMission({EventMissionTypeId::EVENT_MISSION_AVOID_STARS, 1}, Services::Get<ProtectedTime>().UtcNow());
    std::vector<MissionSequenceState> states;
    // Subscribed before the first scene opens, so that its Active is recorded too.
    const Subscription listening = EventBus::Subscribe<OnMissionStatusChanged>(
        [&](const OnMissionStatusChanged& status) { states.push_back(status.state); });

    Play(GameSceneSettings::ForEventLevel(events.run.GetNextLevel()));
    RunSeconds(5);
    // Two stars lose the mission, and the try is restarted before Glumph eats: a won try cannot be.
    GameHacks::CollectOneStar();
    GameHacks::CollectOneStar();
    RunSeconds(0.5f);
    Game().RestartLevel(LevelStartReason::ManualRestart);
    // The first win replays the restarted level with the one star allowed; the other three add
    // none.
    for (const int stars : {1, 0, 0, 0}) {
        RunUntilSceneChanges();
        RunSeconds(5);
        Win(stars);
    }

    using enum MissionSequenceState;
    // The first try gives Active and Failed, the four scenes after it one Active each, and the
    // last win Completed.
    EXPECT_EQ(states, (std::vector{Active, Failed, Active, Active, Active, Active, Completed}));
    EXPECT_EQ(Services::Get<PlayerProgress>().GetProgress().eventData.mission->current->progress, 1);
}

}  // namespace Tandwick
