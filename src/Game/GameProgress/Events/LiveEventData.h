#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "Game/GameProgress/Events/EventData.h"
#include "Game/GameProgress/Events/MissionData.h"

namespace Tandwick {

enum class EventLeaderboardTab { Global, Friends };
BOOST_DESCRIBE_ENUM(EventLeaderboardTab, Global, Friends)

/// The tab of the event's leaderboard that the player chose last, and when.
struct LeaderboardTabStamp {
    int tab = 0;
    std::int64_t updatedAtUtcTicks = 0;

    static LeaderboardTabStamp From(EventLeaderboardTab tab, DateTime utcNow);
    /// The later one.
    static LeaderboardTabStamp Merge(const LeaderboardTabStamp& a, const LeaderboardTabStamp& b);

    bool IsValid() const { return updatedAtUtcTicks > 0; }
    /// Global for a number that names no tab.
    EventLeaderboardTab Tab() const;

    bool operator==(const LeaderboardTabStamp&) const = default;

    void WriteJson(JsonWriter& json) const;

    RECORD(LeaderboardTabStamp, (tab, updatedAtUtcTicks))
};

template <>
struct Codec<LeaderboardTabStamp> : StoredForm::ValueCodec<LeaderboardTabStamp> {};

/// A badge won in an event, in its missions or in its quest.
struct EventBadgeData {
    int finishPlace = 0;
    bool isSeen = false;
    EventRankTypeId typeId = EventRankTypeId::Bronze;
    DateTime receivedAt;

    RECORD(EventBadgeData, (finishPlace, isSeen, typeId, receivedAt))
};

/// What a player's progress keeps of live events, missions, quests and badges.
struct LiveEventData {
    /// By event id.
    using Badges = std::map<int, EventBadgeData>;

    /// The event that the player takes part in, or took part in last, and the one before it.
    std::optional<EventData> current;
    std::optional<EventData> previous;
    // What is cleared away when an event or a quest ends. Only debug pages change these.
    bool eraseLocalDataAtEnd = true;
    bool eraseOnlyUserData = true;
    bool eraseQuestLocalDataAtEnd = true;
    bool eraseOnlyQuestUserData = false;
    LeaderboardTabStamp openedLeaderboardTab;
    std::optional<MissionData> mission;
    std::optional<QuestData> quest;
    std::optional<Badges> eventBadges;
    std::optional<Badges> missionBadge;
    std::optional<Badges> questBadge;

    static bool HasData(const std::optional<EventData>& event) { return event && event->eventId > 0; }
    bool HasData() const { return HasData(current); }
    bool HasActive(DateTime utcNow) const { return HasData() && current->endDate > utcNow; }
    bool HasEventBadges() const { return eventBadges && !eventBadges->empty(); }
    bool HasMissionBadges() const { return missionBadge && !missionBadge->empty(); }
    bool HasQuestBadges() const { return questBadge && !questBadge->empty(); }
    bool IsMissionAvailable() const { return mission.has_value(); }

    void Merge(const LiveEventData& other);

    void ReadJson(const JsonReader& json);
    void WriteJson(JsonWriter& json) const;

private:
    void MergeCurrentEvent(const LiveEventData& other);

    RECORD(LiveEventData,
           (current, previous, eraseLocalDataAtEnd, eraseOnlyUserData, eraseQuestLocalDataAtEnd, eraseOnlyQuestUserData,
            openedLeaderboardTab, mission, quest, eventBadges, missionBadge, questBadge))
};

/// Gives an event a badge of at least this rank, received at that time, and says whether it is new or better than
/// before.
bool RaiseBadge(std::optional<LiveEventData::Badges>& badges, int eventId, EventRankTypeId rank, DateTime receivedAt);

}  // namespace Tandwick
