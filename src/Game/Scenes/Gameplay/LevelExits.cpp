/*
 * Works out which screen or level follows and hands it to the fullscreen transition. The play
 * settings of the level being left drive the choice, and the parts that must survive, such as the
 * menu to return to, are copied into the next settings. No progress is stored here, so the try has
 * to be settled beforehand. The batch test of hints differs: it switches scenes directly, without
 * the transition.
 */
#include "Game/Scenes/Gameplay/LevelExits.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Events/EventLevels/EventRun.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Menu/Background/MenuBackgroundLogic.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"
#include "Game/Scenes/Menu/EventScreen/EventScreenController.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/ResultScreen/ResultScreenController.h"
#include "Game/Scenes/Shared/Transitions/FullscreenTransitionLauncher.h"
#include "Game/Tutorial/TutorialLevels.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

namespace {

// Both are required: input events with a length of zero don't count as a recorded hint.
bool HasRecordedHint(const LevelInfo& level) {
    return !level.hint.inputEvents.empty() && level.hint.recordLength > 0;
}

}  // namespace

// Only the address of `month` is kept, so it has to outlive this object.
LevelExits::LevelExits(Ref<FullscreenTransitionLauncher> transition, Ref<FeedbackPlayer> exitSound,
                       IMonthlyContext& month)
    : m_transition(std::move(transition)), m_exitSound(std::move(exitSound)), m_month(&month) {}

void LevelExits::GoBackToMenu(const GameSceneSettings& play) const {
    // Checked before the sound, so that a refused exit has no effect at all.
    if (play.backToMenuScreen == BackToMenu::Screen::Collections) {
        throw std::out_of_range("A level cannot return to the collection");
    }
    // The sound goes first, so that the way out is heard before the next screen's transition.
    m_exitSound->Play();
    switch (play.backToMenuScreen) {
        case BackToMenu::Screen::Unknown:
        case BackToMenu::Screen::MainMenu:
            // The main menu also serves when the origin is unknown. Lessons and practice never
            // make it ready to ask for a rating.
            m_transition->Launch<MainMenuController>({.readyForRateMe = !play.isTutorialOrPractice()});
            break;
        case BackToMenu::Screen::Calendar:
            m_transition->Launch<CalendarMenuController>({.fromGameplay = true});
            break;
        case BackToMenu::Screen::EventInfo:
            m_transition->Launch<EventScreenController>();
            break;
        // Ruled out at the top; listed so that the switch names this screen too.
        case BackToMenu::Screen::Collections:
            break;
    }
}

void LevelExits::ShowNextTutorial(const GameSceneSettings& play, const TutorialLevels& lessons) const {
    m_exitSound->Play();
    const int nextId = play.tutorialLevelId + 1;
    // Ids count from 0: with 5 lessons, id 4 makes the next 5, which is past the end and leads to
    // practice. The sound has played by then, and StartPractice adds none.
    if (nextId >= lessons.LevelsCount()) {
        StartPractice(play);
        return;
    }
    auto next = GameSceneSettings::ForTutorial(nextId, play.backToMenuScreen, play.analyticsLevelLaunchedFrom);
    next.allowedHints = AllowedInGameHints::None;
    LaunchLevel(std::move(next));
}

void LevelExits::ShowNextEventLevel(const GameSceneSettings& play, EventRun& run) const {
    m_exitSound->Play();
    // The run is asked for a lesson only when leaving one. After the last lesson the run's next
    // level is tried, and after the last level the event screen opens with the rank animation.
    if (const std::string lesson = play.isEventTutorial ? run.GetNextTutorialLevel() : ""; !lesson.empty()) {
        LaunchLevel(GameSceneSettings::ForEventTutorial(lesson));
    } else if (const std::string level = run.GetNextLevel(); !level.empty()) {
        LaunchLevel(GameSceneSettings::ForEventLevel(level));
    } else {
        m_transition->Launch<EventScreenController>({.ShowRankAnimation = true});
    }
}

void LevelExits::StartPractice(const GameSceneSettings& play) const {
    LaunchLevel(GameSceneSettings::ForPractice(0, play.backToMenuScreen, play.analyticsLevelLaunchedFrom));
}

void LevelExits::ShowResultScreen(const ResultScreenSettings& result,
                                  const Template<FullscreenTransition>& transition) const {
    m_exitSound->Play();
    if (result.goldenVisuals) {
        for (MenuBackgroundLogic& background : ObjectTracker::Get<MenuBackgroundLogic>()) {
            // Changes every tracked background before the result screen is launched.
            background.Set(m_month->menuBackgroundGolden().cachedResource());
        }
    }
    m_transition->Launch<ResultScreenController>(result, {.customTransitionTemplate = transition});
}

bool LevelExits::TestNextHint(const GameSceneSettings& play, const LevelPackRegistry& registry) const {
    GameSceneSettings next = play;
    // The copied settings may still ask for the finalizer of a hint transition, which must not
    // play in the next test level.
    next.shouldPlayHintTransitionFinalizer = false;
    while (const std::optional<LevelDescription> level = next.level.TryGetNextLevel()) {
        if (registry.LevelPackIndex(level->packDate()) >= registry.packCount()) {
            break;
        }
        // Moved on before the level is loaded, so a level that fails to load or has no hint is
        // stepped over and the loop cannot stick on it.
        next.level = *level;
        const Template<LevelInfo> loaded = next.TryLoadLevelTemplate();
        if (!loaded) {
            Log::Error("[Hints] Failed to load next level! ({})", level->levelTemplateName());
        } else if (HasRecordedHint(*loaded)) {
            Scenes::SwitchTo<GameSceneController>(std::move(next));
            return true;
        }
    }
    Log::Info("[Hints] Finished batch testing hints");
    // Reached only when no further level qualifies; on a switch to another level the time scale is
    // left as it is.
    Time::SetScale(1.0f);
    return false;
}

void LevelExits::LaunchLevel(GameSceneSettings next) const {
    m_transition->Launch<GameSceneController>(std::move(next));
}

}  // namespace Tandwick
