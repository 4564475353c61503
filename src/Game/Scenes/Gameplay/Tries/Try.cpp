/*
 * Picks the kind of try from the flags of the settings and holds the steps that the kinds share:
 * the lesson counter, the celebration banner, and the refusal to forget stars. The kinds call
 * Celebrate after recording, so it reads a level record that the win has already been through.
 */
#include "Game/Scenes/Gameplay/Tries/Try.h"

#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/LevelRecord.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/Tries/CalendarTry.h"
#include "Game/Scenes/Gameplay/Tries/EventTry.h"
#include "Game/Scenes/Gameplay/Tries/LessonTry.h"
#include "Game/Scenes/Gameplay/Tries/PracticeTry.h"
#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/TutorialCounterIndicator.h"
#include "Game/Scenes/Gameplay/WinCelebration.h"
#include "Game/Scenes/Shared/GameSceneSettings.h"
#include "Game/Tutorial/TutorialLevels.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

// The first flag that matches decides, so the order of the tests counts: with both isTutorial and
// isPractice set, a LessonTry is made. CalendarTry is what remains when no flag is set, custom
// levels included. Each service is looked up only in the branch that needs it, and since each
// branch returns, the scene is moved from just once.
std::unique_ptr<Try> Try::Of(const GameSceneSettings& play, PlayerProgress& player, const LevelPackRegistry& registry,
                             const IMonthlyContext& month, const LevelReports& reports, TryScene scene) {
    if (play.isTutorial) {
        return std::make_unique<LessonTry>(std::move(scene), player, reports, Services::Get<TutorialLevels>());
    }
    if (play.isPractice) {
        return std::make_unique<PracticeTry>(std::move(scene), player, reports, Services::Get<PracticeLevels>());
    }
    if (play.isEvent || play.isEventTutorial) {
        return std::make_unique<EventTry>(std::move(scene), player, reports, Services::Get<LiveEventsManager>(),
                                          play.isEventTutorial);
    }
    return std::make_unique<CalendarTry>(std::move(scene), player, reports, registry, month,
                                         Services::Get<DailyBonuses>());
}

// Reached by kinds that don't override it, and by a calendar try without a day. It only logs and
// changes no progress.
void Try::ForgetCollectedStars(const GameSceneSettings&) {
    Log::Error("Couldn't reset all stars - this is not a regular level.");
}

void Try::ShowLessonCounter(const ITutorialLevels& lessons, int lesson, CounterIndicatorType type,
                            const LevelInfo& level) const {
    // Lesson ids count from zero and the counter from one: id 4 of 12 lessons is shown with 5 and
    // 12.
    m_scene.tutorialCounter->Init(lesson + 1, lessons.LevelsCount(), type, level.metadata.isDarkenedLevel);
    // The same sum now means an id, that of the following lesson: while id 4 is played, id 5 is
    // preloaded.
    lessons.PreloadLevel(lesson + 1);
}

void Try::Celebrate(const GameSceneSettings& play, const WonTry& win, const LevelCompletion::Outcome& outcome) const {
    const LevelRecord* record = play.GetLevelRecord();
    // A level without a record counts as won at the first attempt.
    m_scene.celebration->ShowCelebrationMessage({.starsCollected = win.stars.collected(),
                                                 .starsTotal = win.stars.total,
                                                 .improvedResult = outcome.improvedResult,
                                                 .attempts = record ? record->attemptsBeforeTenStarsOneTry : 1,
                                                 .isTutorial = play.isAnyTutorial(),
                                                 .isProMode = win.isProMode,
                                                 .todayLevelCurrentScore = outcome.todayLevelCurrentScore,
                                                 .todayLevelBestScore = outcome.todayLevelBestScore});
}

}  // namespace Tandwick
