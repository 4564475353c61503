#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Events/Missions/EventMissionConfig.h"
#include "Game/GameProgress/Events/LiveEventData.h"

namespace Tandwick {

class Analytics;
struct EventConfig;

/// How a mission stands in the run being played. Restarting is a failure that the level's next try takes back.
enum class MissionSequenceState { Active, Completed, Failed, FailedAndNotified, Restarting };
BOOST_DESCRIBE_ENUM(MissionSequenceState, Active, Completed, Failed, FailedAndNotified, Restarting)

/// What a mission carries from one level of a run to the next. It is never stored.
struct MissionSequenceData {
    EventMissionTypeId missionId = EventMissionTypeId::EVENT_MISSION_ALL_STARS;
    /// -1 until something has been counted.
    int sequenceProgress = -1;
    MissionSequenceState state = MissionSequenceState::Active;
};

/// Gives the player one mission at a time from pools that harden with their rank, and counts those completed.
class EventMissionManager {
public:
    using Pools = std::map<EventRankTypeId, std::vector<MissionPoolItem>>;

    /// The missions that start and end, and the badges, are reported to `analytics`.
    EventMissionManager(std::shared_ptr<const EventMissionConfig> config, Analytics& analytics)
        : m_config(std::move(config)), m_analytics(&analytics) {}

    const EventMissionConfig& config() const { return *m_config; }
    const EventMissionType* GetData(EventMissionTypeId type) const { return m_config->GetMission(type); }
    const std::vector<MissionBadgeConfig>& GetBadgeConfigs() const { return m_config->badgeConfigs; }
    /// The best badge that so many missions earn, or null.
    const MissionBadgeConfig* GetBadgeConfigByCompletedMissions(int count) const;

    /// Freshly shuffled.
    Pools GeneratePool(const std::string& eventName) const;
    // The rules below change the record that they are given and say whether they did; the caller commits it.

    /// Builds the stored pools again if they come from an older config.
    [[nodiscard]] bool TryMigrate(LiveEventData& record, const EventConfig* eventConfig) const;
    /// Starts the next mission, unless one is running, the cooldown lasts or no event is on.
    [[nodiscard]] bool TryProcessMissionStart(LiveEventData& record, DateTime now) const;

    /// Null until a level of the run has saved one. The level's handler goes on changing it in place.
    const std::shared_ptr<MissionSequenceData>& sequenceData() const { return m_sequenceData; }
    void SaveMissionSequenceData(std::shared_ptr<MissionSequenceData> data) { m_sequenceData = std::move(data); }
    void EraseMissionSequenceData() { m_sequenceData.reset(); }
    /// Hands what a run has achieved to the stored mission. Without one, it forgets the run.
    [[nodiscard]] bool ProcessSequenceEnd(LiveEventData& record, DateTime now, const MissionSequenceData& data);
    /// Ignored unless the stored mission is of that type, and neither expired nor completed.
    [[nodiscard]] bool SetCurrentProgress(LiveEventData& record, DateTime now, EventMissionTypeId type,
                                          int progress) const;

    /// Counts the stored mission, once. The caller knows that it is completed.
    [[nodiscard]] bool TryProcessEndOfCurrentMission(LiveEventData& record) const;
    /// The same for a caller that does not know.
    [[nodiscard]] bool CountCompletedMission(LiveEventData& record) const;
    void CollectBadge(LiveEventData& record, DateTime now, int completedMissions, int eventId) const;

private:
    const MissionPoolItem* TakeNextFromPool(MissionData& data, int completedMissions) const;

    std::shared_ptr<const EventMissionConfig> m_config;
    Analytics* m_analytics;
    std::shared_ptr<MissionSequenceData> m_sequenceData;
};

/// A mission that starts now, and runs until the day turns tomorrow.
EventMission CreateMission(const MissionPoolItem& item, DateTime now);

}  // namespace Tandwick
