#pragma once

#include <string>
#include <vector>

#include "Engine/Data/Asset.h"
#include "Engine/Graphics/Sprite.h"
#include "Game/GameProgress/Events/MissionData.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

/// One kind of mission.
struct EventMissionType {
    EventMissionTypeId missionId = EventMissionTypeId::EVENT_MISSION_ALL_STARS;
    /// Its description, with the goal as {0}.
    TextId localizationIdentifier;
    /// The events whose levels lack what it takes.
    std::vector<std::string> eventNameToIgnoreInPool;

    RECORD(EventMissionType, (missionId, localizationIdentifier, eventNameToIgnoreInPool))
};

/// The missions that are given on the way through one rank.
struct MissionRankPoolData {
    EventRankTypeId rank = EventRankTypeId::Bronze;
    std::vector<MissionPoolItem> missions;

    RECORD(MissionRankPoolData, (rank, missions))
};

/// The badge for a number of missions completed in one event.
struct MissionBadgeConfig {
    EventRankTypeId Rank = EventRankTypeId::Bronze;
    TextId fullNameIdentifier;
    TextId shortNameIdentifier;
    int MissionToComplete = 0;
    Asset<Sprite> IconSprite;
    Asset<Sprite> BadgeBackgroundSprite;

    RECORD(MissionBadgeConfig,
           (Rank, fullNameIdentifier, shortNameIdentifier, MissionToComplete, IconSprite, BadgeBackgroundSprite))
};

/// The missions of live events, and their badges.
struct EventMissionConfig {
    std::vector<EventMissionType> missions;
    /// From Bronze to Diamond, as are the badges.
    std::vector<MissionRankPoolData> rankPools;
    int nextMissionAvailableAfterMinutes = 0;
    std::vector<MissionBadgeConfig> badgeConfigs;
    /// Raise it when the pools change, and the players' copies are built again.
    int version = 0;
    /// Cuts within this time of the first count as one swipe.
    float ropeCutMissionWindowSeconds = 0.4f;

    // Null when there is none.
    const EventMissionType* GetMission(EventMissionTypeId type) const;
    const MissionBadgeConfig* GetBadgeConfig(EventRankTypeId rank) const;

    /// The missions of a pool that an event may offer.
    std::vector<MissionPoolItem> OfferedIn(const MissionRankPoolData& pool, const std::string& eventName) const;

    void Validate() const;

    RECORD(EventMissionConfig,
           (missions, rankPools, nextMissionAvailableAfterMinutes, badgeConfigs, version, ropeCutMissionWindowSeconds))
};

}  // namespace Tandwick
