/*
 * Plays a try of an event's run, or of a lesson before it, with m_isLesson picking the branch. The
 * run's own count lives in m_events.run, while the best result, the mission and the quest come
 * from the player's eventData. Prepare puts the mission and quest helpers into the scene, and
 * OnRestart finds them again through ObjectTracker, since no handle to them is kept. A win is
 * written to the progress first and celebrated last.
 */
#include "Game/Scenes/Gameplay/Tries/EventTry.h"

#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Gameplay/EventMission/MissionProcessor.h"
#include "Game/Scenes/Gameplay/LevelExits.h"
#include "Game/Scenes/Gameplay/LevelReports.h"
#include "Game/Scenes/Gameplay/Quests/QuestGameplayManager.h"
#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/EventLevelIndicator.h"
#include "Game/Scenes/Gameplay/WinCelebration.h"
#include "Game/Scenes/Shared/GameSceneSettings.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

std::optional<EventStanding> EventTry::Standing() const {
    if (m_isLesson) {
        return std::nullopt;
    }
    const EventRun& current = m_events.run;
    EventStanding run{.previousLevelTime = current.GetLevelSequenceTimeSpend(),
                      .collectedStars = current.GetLevelSequenceCollectedStars()};
    // Without event data the best time and stars stay zero, which stands for no best run yet. The
    // current event is read only once HasData has confirmed it.
    if (const LiveEventData& data = m_player.GetProgress().eventData; data.HasData()) {
        run.bestTime = data.current->bestLevelSequenceResult.totalTime;
        run.bestStars = data.current->bestLevelSequenceResult.stars;
    }
    return run;
}

void EventTry::Prepare(SceneObject& scene) {
    if (m_isLesson) {
        return;
    }
    const LiveEventData& event = m_player.GetProgress().eventData;
    if (event.mission && event.mission->hasActive()) {
        scene.Add<MissionProcessor>().Begin(*event.mission->current, m_events, m_player);
    }
    // The quest manager is added only when none is tracked yet, so one that already exists goes on
    // with what it holds. The mission processor above has no such test: every Prepare with an
    // active mission adds one.
    if (event.quest && !ObjectTracker::Exists<QuestGameplayManager>()) {
        scene.Add<QuestGameplayManager>().SetUp(m_events.quest, m_player, m_reports);
    }
}

void EventTry::ShowLabels(const GameSceneSettings& play, const LevelInfo&) {
    const EventRun& run = m_events.run;
    const std::string name = play.eventLevelName();
    if (m_isLesson) {
        m_scene.eventIndicator->Init(run.GetCurrentEventTutorialNumber(name), run.GetTutorialTotalLevelCount(),
                                     CounterIndicatorType::EventTutorial, false);
    } else {
        m_scene.eventIndicator->Init(run.GetCurrentEventLevelNumber(name), run.GetLevelsTotalCount(),
                                     CounterIndicatorType::Event, false);
    }
}

TryIntro EventTry::Intro(const GameSceneSettings& play) const {
    // The clock waits only on a level begun as NewLevel. A level started for another reason, such
    // as a restart, runs without the greeting, and so does a lesson.
    return {.isLesson = m_isLesson, .waitsForGreeting = !m_isLesson && play.startReason == LevelStartReason::NewLevel};
}

void EventTry::RecordWin(const GameSceneSettings& play, const WonTry& win) {
    m_scene.eventIndicator->PlayCurrentEventLevelCompletedAnimation();
    if (m_isLesson) {
        ProcessEventTutorial(play, win);
    } else {
        ProcessEventLevelEnd(play, win);
    }
}

void EventTry::ProcessEventLevelEnd(const GameSceneSettings& play, const WonTry& win) {
    const std::string levelName = play.eventLevelName();
    const auto outcome =
        LevelCompletion::RecordEventLevel(m_player.GetProgress(), m_events, win.now, levelName, win.stars, win.seconds);
    m_reports.CommitAndReportEventLevel(m_player, m_events, levelName, outcome);
    // An event level has its own message, built from the run's points and the earlier best score,
    // so it doesn't pass through Celebrate as a lesson does.
    m_scene.celebration->ShowEventCelebrationMessage(outcome.isSequencePassed, outcome.totalPoints,
                                                     outcome.previousBestScore);
}

void EventTry::ProcessEventTutorial(const GameSceneSettings& play, const WonTry& win) {
    // Commits only when the mark returns true, but the celebration follows either way.
    if (m_events.run.MarkTutorialLevelAsPassed(m_player.GetProgress().eventData, play.eventLevelName())) {
        m_player.CommitProgress();
    }
    Celebrate(play, win);
}

void EventTry::LeaveWon(const GameSceneSettings& play, const LevelExits& exits) {
    exits.ShowNextEventLevel(play, m_events.run);
}

void EventTry::OnRestart(const GameSceneSettings& play, LevelStartReason reason, float seconds) {
    // Both loops pass over nothing when no helper is tracked, for instance in an event without a
    // mission or a quest.
    for (MissionProcessor& mission : ObjectTracker::Get<MissionProcessor>()) {
        mission.ProcessRestart(reason);
    }
    for (QuestGameplayManager& quest : ObjectTracker::Get<QuestGameplayManager>()) {
        quest.ProcessRestart(reason);
    }
    // Lessons come through here too. The seconds of the try being given up go to the run, which
    // counts time across restarts.
    m_events.run.ProcessEventLevelRestart(play.eventLevelName(), seconds);
}

}  // namespace Tandwick
