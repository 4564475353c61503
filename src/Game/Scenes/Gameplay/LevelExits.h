#pragma once

#include "Engine/Scene/Template.h"

namespace Tandwick {

class FeedbackPlayer;
class FullscreenTransition;
class FullscreenTransitionLauncher;
class EventRun;
class IMonthlyContext;
class LevelPackRegistry;
struct GameSceneSettings;
class TutorialLevels;
struct ResultScreenSettings;

/// Where a level leads once it is left: back to the screen it was started from, on to the next lesson or to the next
/// level of an event's run, into practice, to the result screen, or to the next level of the batch test of hints. It
/// knows the screens beyond the level; the game scene decides when to leave, and settles the try before it does. All
/// but the way into practice and the batch test play the exit sound.
class LevelExits {
public:
    LevelExits() = default;
    /// The month gives the result screen's golden background.
    LevelExits(Ref<FullscreenTransitionLauncher> transition, Ref<FeedbackPlayer> exitSound, IMonthlyContext& month);

    void GoBackToMenu(const GameSceneSettings& play) const;
    /// The next level of the tutorial, and practice after the last.
    void ShowNextTutorial(const GameSceneSettings& play, const TutorialLevels& lessons) const;
    /// The run's next lesson or level, and its screen once the run is over.
    void ShowNextEventLevel(const GameSceneSettings& play, EventRun& run) const;
    /// The first practice level.
    void StartPractice(const GameSceneSettings& play) const;
    void ShowResultScreen(const ResultScreenSettings& result, const Template<FullscreenTransition>& transition) const;
    /// The next level of the registry that holds a recorded hint. False, and at normal speed again, when there is
    /// none: the batch test is over.
    bool TestNextHint(const GameSceneSettings& play, const LevelPackRegistry& registry) const;

private:
    void LaunchLevel(GameSceneSettings next) const;

    Ref<FullscreenTransitionLauncher> m_transition;
    Ref<FeedbackPlayer> m_exitSound;
    IMonthlyContext* m_month = nullptr;
};

}  // namespace Tandwick
