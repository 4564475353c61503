#pragma once

#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Support/Fingers.h"

namespace Tandwick {

/// The whole game behind the real game scene. It is noon on 15 October 2024, and every day and lesson has the level
/// Tests/ThreeStars.
class GameSceneTest : public WithFingers<> {
protected:
    GameSceneTest();

    static GameProgress& Progress();
    static GameSceneSettings Today();
    static LevelRecord& RecordOf(const GameSceneSettings& settings) { return *settings.GetLevelRecord(); }

    /// Returns after the scene's first frame.
    void Play(GameSceneSettings settings);
    /// Runs until this try's scene has gone, and the first frame of whatever follows.
    void RunUntilSceneChanges();
    /// Takes so many stars and feeds Glumph.
    void Win(int stars);
    void Lose();

    /// Throws when there is none.
    template <class T>
    static T& One() {
        return *ObjectTracker::GetAny<T>();
    }

    static GameSceneController& Game() { return One<GameSceneController>(); }
    /// An object of the scene, by a name and then a path.
    static SceneObject& Find(std::string_view name, std::string_view path = {});
    static Vec2 OnScreen(std::string_view name) { return LocalToScreen(Find(name), {}); }
    static bool Shows(std::string_view text);
};

}  // namespace Tandwick
