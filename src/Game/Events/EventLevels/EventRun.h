#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tandwick {

class EventSchedule;
class EventsConfig;
struct LiveEventData;

/// How one level of a run went.
struct EventLevelResult {
    int collectedStars = 0;
    /// Won, and not restarted since.
    bool isCompleted = false;
    bool isTutorial = false;
    std::string levelName;
    float totalSeconds = 0.0f;
};

/// One attempt at the active event: perhaps its tutorial, then a few levels drawn from its pack and scored by time
/// and stars. It lives in memory only; level play stores the totals of the best one.
class EventRun {
public:
    EventRun(const EventsConfig& config, const EventSchedule& schedule) : m_config(config), m_schedule(schedule) {}

    /// Forgets the run, so that the next one is drawn afresh.
    void ClearCachedEventResult();
    /// Draws the levels. A pack with too few of them gives no run and a line in the log.
    void SetupLevelsForCurrentEvent();
    /// Draws the run if there is none. Empty when it is over, or could not be drawn.
    std::string GetNextLevel();
    const std::vector<std::string>& GetLevelsSequence() const { return m_levelPackForCurrentEvent; }
    int GetLevelsTotalCount() const { return static_cast<int>(m_levelPackForCurrentEvent.size()); }
    /// From 1; 0 for a level that is not in the run.
    int GetCurrentEventLevelNumber(std::string_view levelName) const;

    void AddLevelPassResult(const std::string& levelTemplateName, int collectedStars, float timeSinceLevelStarted);
    void ProcessEventLevelRestart(std::string_view levelName, float secondsAfterLevelStart);
    /// Keeps a run that was won by a cheat from taking no time at all.
    void AddOneSecondToLevelTime();
    bool isAllLevelSequencePassed() const;

    /// Empty when all have been won.
    std::string GetNextTutorialLevel() const;
    /// Winning the last one completes the tutorial in the record. Says whether the record changed; the caller commits.
    [[nodiscard]] bool MarkTutorialLevelAsPassed(LiveEventData& record, const std::string& levelName);
    [[nodiscard]] static bool MarkEventTutorialAsCompleted(LiveEventData& record);
    /// From 1; 0 for a level that is not a tutorial of the event.
    int GetCurrentEventTutorialNumber(std::string_view levelName) const;
    int GetTutorialTotalLevelCount() const;

    // Tutorial levels count towards none of these.
    float CalculatePointsByLevel(const EventLevelResult& result) const;
    int GetTotalPoints() const;
    float GetLevelSequenceTimeSpend() const;
    int GetLevelSequenceCollectedStars() const;
    int GetLevelCollectedStars(std::string_view levelName) const;

private:
    const EventLevelResult* FindResult(std::string_view levelName) const;
    void Record(EventLevelResult result);
    std::vector<std::string> TutorialLevels() const;

    const EventsConfig& m_config;
    const EventSchedule& m_schedule;
    /// In the order in which they were first won.
    std::vector<EventLevelResult> m_eventLevelResults;
    std::string m_lastLevelCompletedLevelName;
    std::vector<std::string> m_levelPackForCurrentEvent;
};

}  // namespace Tandwick
