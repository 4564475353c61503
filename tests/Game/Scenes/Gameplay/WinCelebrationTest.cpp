/*
 * Plays whole levels to their win and checks what celebrates it: which completion sound is heard,
 * and how long the confetti stays. The sound depends on the stars, on those of earlier tries and
 * on the time taken, so progress carries over from one win to the next within a test. Each win is
 * followed through to the change of scene before another level is started.
 */
#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Gameplay/Visuals/Celebration/CelebrationConfettiFall.h"
#include "Modules/ServiceLocator/Services.h"
#include "Support/GameSceneTest.h"
#include "Support/LiveEventTest.h"

namespace Tandwick {
namespace {

/// The names of the level's completion sounds that are playing.
std::string PlayingWinSounds() {
    // Names are joined without a separator, so two sounds at once, or none, fail to match a single
    // expected name.
    std::string playing;
    for (const std::string_view name : {"SomeStarsSound", "AllStarsSound", "SomeScoreSound", "BestScoreSound"}) {
        if (ObjectTracker::GetAny<GameSceneController>()
                ->Object()
                .FindInChildren(name)
                ->Get<FeedbackPlayer>()
                ->IsPlaying()) {
            playing += name;
        }
    }
    return playing;
}

GameSceneSettings EventLevel() {
    for (LevelPack& pack : Services::Get<LevelPackRegistry>().levelPacks) {
        // This changes the registry itself, and all its packs. The event case stands last in its
        // table, so the cases before it still play the packs as they were.
        pack.levelTemplateNames = {"Tests/ThreeStars", "Tests/Tall", "Debug/Ropes", "Debug/GrabbingHook"};
    }
    LiveEventsManager& events = Services::Get<LiveEventsManager>();
    MoveEventsOn();
    return GameSceneSettings::ForEventLevel(events.run.GetNextLevel());
}

TEST_F(GameSceneTest, EachWinPlaysTheSoundThatSuitsIt) {
    struct Case {
        // A function rather than ready settings, so that each level is looked up only when its
        // turn comes, after the wins before it.
        std::function<GameSceneSettings()> level;
        float secondsBeforeTheWin;
        int stars;
        std::string sound;
    };
    const auto yesterday = [] {
        GameSceneSettings settings = Today();
        settings.level = *settings.level.TryGetPreviousLevel();
        return settings;
    };
    // The order matters, as each row builds on the progress of those above. Today's level is first
    // won after 3 seconds; 2 then beats that and is the best score, while 5 does not.
    const std::vector<Case> cases = {
        {yesterday, 0, 2, "SomeStarsSound"},
        // With the two of the try before.
        {yesterday, 0, 1, "AllStarsSound"},
        {Today, 3, 3, "AllStarsSound"},
        // From here on today's level is played against the clock.
        {Today, 2, 3, "BestScoreSound"},
        {Today, 5, 3, "SomeScoreSound"},
        {[] { return GameSceneSettings::ForTutorial(0, BackToMenu::Screen::MainMenu, "MainMenu"); }, 0, 3,
         "SomeStarsSound"},
        {EventLevel, 0, 3, "SomeScoreSound"},
    };
    for (const Case& win : cases) {
        Play(win.level());
        // Time spent in the level before winning is what the score cases compare.
        RunSeconds(win.secondsBeforeTheWin);
        Win(win.stars);
        EXPECT_EQ(PlayingWinSounds(), win.sound) << win.stars << " stars after " << win.secondsBeforeTheWin << " s";
        RunUntilSceneChanges();
    }
}

TEST_F(GameSceneTest, TheConfettiOfAllStarsFallsOnOverTheResultUntilTheNextLevel) {
    Play(Today());
    Win(3);
    // The confetti has to outlive the level's scene here, and go only when the next level is
    // played.
    RunUntilSceneChanges();
    EXPECT_TRUE(ObjectTracker::Exists<CelebrationConfettiFall>());
    Play(Today());
    EXPECT_FALSE(ObjectTracker::Exists<CelebrationConfettiFall>());
}

}  // namespace
}  // namespace Tandwick
