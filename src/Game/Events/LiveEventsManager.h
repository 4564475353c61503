#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Events/EventLevels/EventRun.h"
#include "Game/Events/EventResult.h"
#include "Game/Events/EventSchedule.h"
#include "Game/Events/Missions/EventMissionManager.h"
#include "Game/Events/Quests/QuestManager.h"
#include "Game/GameProgress/Events/LiveEventData.h"

namespace Tandwick {

/// Posted when a badge or an announcement in the player's record of events has changed.
struct LiveEventDataChanged {};

/// The result screens that the player has yet to see for the event that ended last.
struct DueEventResults {
    bool shouldShowEventResultPopup = false;
    bool shouldShowMissionResultPopup = false;
    bool shouldShowQuestResultPopup = false;

    bool operator==(const DueEventResults&) const = default;
};

/// What moving the player's record on to the present did.
struct EventRecordUpdate {
    bool isChanged = false;
    DueEventResults due;
};

/// The service of live events. It holds the schedule, the run, the missions and the quest, moves the player's record
/// on from one event to the next, and hands out the badges.
class LiveEventsManager {
    // First, as the members below refer to them.
    std::shared_ptr<const EventsConfig> m_config;
    Analytics& m_analytics;

public:
    /// The badges and missions that it hands out are reported to `analytics`.
    LiveEventsManager(std::shared_ptr<const EventsConfig> eventsConfig,
                      std::shared_ptr<const EventMissionConfig> missionConfig,
                      std::shared_ptr<const QuestsConfig> questsConfig, Analytics& analytics);
    LiveEventsManager(const LiveEventsManager&) = delete;

    /// Registers one that is built on the packaged configs.
    static LiveEventsManager& Register();

    const EventsConfig& config() const { return *m_config; }
    const EventConfig* GetConfig(int eventId) const { return m_config->GetConfig(eventId); }
    const EventConfig* GetActiveConfig() const { return schedule.GetActiveConfig(); }
    /// Starts the quest manager afresh on another config.
    void InjectQuestsConfig(std::shared_ptr<const QuestsConfig> questsConfig);

    // The rules below change the record that they are given and say whether they did; the caller commits it.

    /// Once the stored event has ended, makes it the previous one and stores today's; until then keeps its quest up to
    /// date. Does nothing under an untrusted clock.
    [[nodiscard]] EventRecordUpdate ProcessCurrentEventProgress(LiveEventData& record, DateTime now,
                                                                bool isClockTrusted);
    // These results are offered for the slot just before today's, and for no older one.
    bool ShouldCheckMissionResult(const std::optional<EventData>& eventData) const;
    bool ShouldCheckQuestResult(const std::optional<EventData>& eventData) const;

    // Of the previous event.
    /// Reads where the player finished from its board. It stores nothing.
    Task<EventOutcome> ProcessLastEvent() const;
    [[nodiscard]] bool MarkEventResultAsProcessed(LiveEventData& record) const;
    [[nodiscard]] bool MarkMissionResultAsProcessed(LiveEventData& record) const;
    [[nodiscard]] bool MarkQuestResultAsProcessed(LiveEventData& record) const;

    /// An event's badge keeps the best rank and the best place that it has been collected with. Place 0 is none.
    /// It always changes the record.
    void CollectBadge(LiveEventData& record, DateTime now, int eventId, int place, float valuePercent) const;
    /// It always changes the record.
    void CollectMissionBadge(LiveEventData& record, DateTime now, int previousEventId,
                             const MissionBadgeConfig& badgeConfig) const;
    [[nodiscard]] bool MarkEventBadgesAsSeen(LiveEventData& record) const;
    [[nodiscard]] bool MarkMissionBadgesAsSeen(LiveEventData& record) const;
    [[nodiscard]] bool MarkQuestBadgesAsSeen(LiveEventData& record) const;

    // Of the current event.
    /// Place 0 means that the player has no row on the board, and is not stored.
    [[nodiscard]] bool UpdateLastKnownLeaderboardData(LiveEventData& record, int progressPercentage, int place) const;
    [[nodiscard]] bool MarkEventScreenAsAnnounced(LiveEventData& record) const;
    /// Draws the player's attention to the event's leaderboard with a badge, unless that has been done.
    [[nodiscard]] bool AnnounceLeaderboard(LiveEventData& record) const;
    [[nodiscard]] bool MarkLeaderboardsAsSeen(LiveEventData& record) const;
    /// It always changes the record.
    void SaveLastOpenedLeaderboardTab(LiveEventData& record, DateTime now, EventLeaderboardTab tab) const;
    static EventLeaderboardTab GetLastOpenedLeaderboardTab(const LiveEventData& record);

    const EventSchedule schedule;
    EventRun run;
    EventMissionManager mission;
    QuestManager quest;
    /// Kept here for the debug pages.
    std::vector<std::string> cheatLevels;

private:
    DueEventResults RotateTo(LiveEventData& record, DateTime now, const EventConfig& event);
};

}  // namespace Tandwick
