#pragma once

#include <memory>

#include "Engine/Tasks/Scope.h"
#include "Game/Events/Missions/EventMissionManager.h"
#include "Game/Levels/LevelStartReason.h"
#include "Game/Scenes/Gameplay/EventMission/OnMissionStatusChanged.h"

namespace Tandwick {

class EventRun;
class LiveEventsManager;
class PlayerProgress;

/// What a mission's rule reads from the try being played.
class IMissionLevel {
public:
    virtual ~IMissionLevel() = default;

    virtual std::string LevelName() const = 0;
    virtual int StarsThisTry() const = 0;
    virtual float SecondsThisTry() const = 0;
};

/// The rule of one kind of mission. A handler lasts for one try of one level; what must outlast that goes in the run's
/// MissionSequenceData, which the next try's handler takes up once it has been saved.
class BaseMissionHandler {
public:
    virtual ~BaseMissionHandler() = default;

    /// The handler for a mission, listening to the level's events; it keeps its record in `events` and hands a
    /// completed mission to `player`'s progress. Null for a kind that this version does not know.
    static std::unique_ptr<BaseMissionHandler> Create(const EventMission& mission, const IMissionLevel& level,
                                                      IMissionNotificationHandler& notificationHandler,
                                                      LiveEventsManager& events, PlayerProgress& player);

    const EventMission& data() const { return m_missionData; }
    MissionSequenceState currentState() const { return m_sequenceData->state; }

    /// The try has started.
    virtual void ProcessSequenceStart() {}
    /// Every step.
    virtual void Process() {}
    virtual void ProcessSequenceRestart(LevelStartReason) {}
    /// A level was won, and another follows.
    virtual void ProcessNextLevelTransition() {}
    /// The run's last level was won.
    virtual void ProcessSequenceEnd() = 0;
    virtual void ShowStatus(bool ignoreSound) { Report(currentState(), ignoreSound); }

protected:
    using enum MissionSequenceState;

    const EventRun& Run() const;
    const IMissionLevel& level() const { return *m_level; }
    int goal() const { return m_missionData.goalValue; }
    MissionSequenceData& sequence() { return *m_sequenceData; }
    bool IsActive() const { return currentState() == Active; }
    /// Whether the mission was lost in this very try, so that a restart may win it back.
    bool FailedInThisTry() const { return m_justNotified && currentState() != Completed; }

    /// Has the manager keep the run's record for the next try.
    void Save() const;
    void SaveAs(MissionSequenceState state);
    /// Tells the player, and hands the result to the stored mission.
    void Complete(int progress);
    /// Tells the player, and leaves the mission in that state.
    void NotifyFail(MissionSequenceState state);
    /// Completes an active mission if the count reaches its goal, and else fails it.
    void JudgeAtLeast(int count, MissionSequenceState stateOnFailure);
    void Report(MissionSequenceState state, bool ignoreSound) const;

    Scope m_subscriptions;

private:
    virtual void Subscribe() {}

    const IMissionLevel* m_level = nullptr;
    LiveEventsManager* m_events = nullptr;
    PlayerProgress* m_player = nullptr;
    IMissionNotificationHandler* m_notificationHandler = nullptr;
    EventMission m_missionData;
    std::shared_ptr<MissionSequenceData> m_sequenceData;
    bool m_justNotified = false;
};

}  // namespace Tandwick
