#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Data/Fields.h"
#include "Game/GameProgress/Events/EventRankTypeId.h"
#include "Game/GameProgress/StoredForm.h"

namespace Tandwick {

/// The kinds of mission. The numbers are saved, and the names are sent to analytics.
enum class EventMissionTypeId {
    EVENT_MISSION_ALL_STARS = 0,
    EVENT_MISSION_TIME = 1,
    EVENT_MISSION_STARS = 3,
    EVENT_MISSION_AVOID_STARS = 4,
    EVENT_MISSION_STARS_PRECISE = 5,
    EVENT_MISSION_NO_RESTART_BUTTON = 6,
    EVENT_MISSION_NO_CANDY_LOST = 7,
    EVENT_MISSION_CUT_ROPES = 8,
    EVENT_MISSION_BUBBLES = 9,
    EVENT_MISSION_PUMPS = 10,
};
BOOST_DESCRIBE_ENUM(EventMissionTypeId, EVENT_MISSION_ALL_STARS, EVENT_MISSION_TIME, EVENT_MISSION_STARS,
                    EVENT_MISSION_AVOID_STARS, EVENT_MISSION_STARS_PRECISE, EVENT_MISSION_NO_RESTART_BUTTON,
                    EVENT_MISSION_NO_CANDY_LOST, EVENT_MISSION_CUT_ROPES, EVENT_MISSION_BUBBLES, EVENT_MISSION_PUMPS)

/// A timed mission that a player has been given.
struct EventMission {
    int goalValue = 0;
    bool isAnnounced = false;
    bool isEndProcessed = false;
    EventMissionTypeId missionId = EventMissionTypeId::EVENT_MISSION_ALL_STARS;
    int progress = 0;
    DateTime activeUntil;

    bool IsMissionCompleted() const;
    /// From 0 to 1, for choosing between two copies. Higher is better.
    float GetMissionProgressScore() const;

    RECORD(EventMission, (goalValue, isAnnounced, isEndProcessed, missionId, progress, activeUntil))
};

/// A mission that may be given.
struct MissionPoolItem {
    EventMissionTypeId missionId = EventMissionTypeId::EVENT_MISSION_ALL_STARS;
    int goalValue = 0;
    bool disabled = false;

    RECORD(MissionPoolItem, (missionId, goalValue, disabled))
};

/// A player's mission, and where the next one will come from.
struct MissionData {
    /// A rank, and an index into its pool.
    struct PoolPosition {
        EventRankTypeId Key = EventRankTypeId::Bronze;
        int Value = 0;

        bool operator==(const PoolPosition&) const = default;

        void WriteJson(JsonWriter& json) const { StoredForm::Write(json, *this); }

        RECORD(PoolPosition, (Key, Value))
    };

    std::optional<EventMission> current;
    /// The version of the missions' config that the pools were built from.
    int configVersionUsed = 0;
    PoolPosition currentPoolPosition;
    std::optional<std::map<EventRankTypeId, std::vector<MissionPoolItem>>> missionPoolByRank;
    std::optional<DateTime> nextMissionCooldownDate;
    std::optional<EventMissionTypeId> previousMissionId;
    std::optional<EventRankTypeId> rankToShowDuringCooldown;

    bool hasActive() const;
    /// Always true while the clock is not trusted.
    bool HasCooldown() const;

    void WriteJson(JsonWriter& json) const;

    RECORD(MissionData, (current, configVersionUsed, currentPoolPosition, missionPoolByRank, nextMissionCooldownDate,
                         previousMissionId, rankToShowDuringCooldown))
};

template <>
struct Codec<MissionData::PoolPosition> : StoredForm::ValueCodec<MissionData::PoolPosition> {};

/// The copy whose mission has gone better, marked so that its pools are built again.
std::optional<MissionData> PickBetterMission(const std::optional<MissionData>& a, const std::optional<MissionData>& b);

}  // namespace Tandwick
