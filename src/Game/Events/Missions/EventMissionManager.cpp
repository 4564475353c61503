/*
 * Runs the cycle of missions inside a player's record. TryProcessMissionStart draws one from the
 * pools, SetCurrentProgress stores what a run achieved and sets the cooldown on completion, and
 * TryProcessEndOfCurrentMission counts it towards a badge. The count then decides which rank's
 * pool the next draw uses. All of this lives in the record; the manager itself holds only the
 * progress carried between the levels of a run.
 */
#include "Game/Events/Missions/EventMissionManager.h"

#include "Game/Analytics/Analytics.h"
#include "Game/Events/ConfigRules.h"
#include "Game/Events/EventsConfig.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {
namespace {

constexpr int kEndHour = 2;

MissionData& StoredMissions(LiveEventData& record) {
    auto& missions = record.mission;
    return missions ? *missions : missions.emplace();
}

// Points into the record, so it must not be used after the current mission is replaced.
EventMission* CurrentMission(LiveEventData& record) {
    return record.IsMissionAvailable() && record.mission->current ? &*record.mission->current : nullptr;
}

}  // namespace

// A mission started on Monday, at 01:00 or at 23:30, ends on Tuesday at 02:00. Progress starts at
// -1 because 0 can be a real count.
EventMission CreateMission(const MissionPoolItem& item, DateTime now) {
    return {.goalValue = item.goalValue,
            .missionId = item.missionId,
            .progress = -1,
            .activeUntil = now.Date().AddDays(1).AddHours(kEndHour)};
}

// Relies on rising thresholds: the last one reached wins. With 1, 3 and 6, a count of 4 gives the
// second badge and 0 gives null.
const MissionBadgeConfig* EventMissionManager::GetBadgeConfigByCompletedMissions(int count) const {
    const MissionBadgeConfig* earned = nullptr;
    for (const MissionBadgeConfig& badge : m_config->badgeConfigs) {
        if (badge.MissionToComplete <= count) {
            earned = &badge;
        }
    }
    return earned;
}

EventMissionManager::Pools EventMissionManager::GeneratePool(const std::string& eventName) const {
    Pools pools;
    for (const MissionRankPoolData& pool : m_config->rankPools) {
        pools[pool.rank] = Shuffle(m_config->OfferedIn(pool, eventName));
    }
    return pools;
}

// Replaces the pools but leaves a running mission alone. Only the index goes back to 0; the rank
// is kept. Validate demands a version of at least 1, so a stored 0 is always out of date.
bool EventMissionManager::TryMigrate(LiveEventData& record, const EventConfig* eventConfig) const {
    if (!eventConfig || !record.HasData()) {
        return false;
    }
    MissionData& data = StoredMissions(record);
    if (data.configVersionUsed >= m_config->version) {
        return false;
    }
    data.missionPoolByRank = GeneratePool(eventConfig->eventName);
    data.configVersionUsed = m_config->version;
    data.currentPoolPosition.Value = 0;
    return true;
}

bool EventMissionManager::TryProcessMissionStart(LiveEventData& record, DateTime now) const {
    MissionData& data = StoredMissions(record);
    if (data.HasCooldown() || !record.HasActive(now)) {
        return false;
    }
    // A completed mission is counted before it is replaced, and before the draw reads
    // completedMissions. The result is kept so that the caller commits the count even if no
    // mission starts.
    const bool isCounted = !data.hasActive() && CountCompletedMission(record);
    data.rankToShowDuringCooldown.reset();
    if (data.hasActive()) {
        return isCounted;
    }

    const MissionPoolItem* item = TakeNextFromPool(data, record.current->completedMissions);
    if (!item) {
        Log::Error("No mission can start: the pool of the player's rank is empty");
        return isCounted;
    }
    // This must be read before the old mission is overwritten on the next line.
    const bool wasOutdated = data.current && data.current->activeUntil < now;
    data.current = CreateMission(*item, now);
    Log::Info("[Missions] {} with the goal {} runs until {}", EnumName(item->missionId), item->goalValue,
              data.current->activeUntil);
    m_analytics->NewMissionStarted(item->missionId, wasOutdated);
    data.nextMissionCooldownDate.reset();
    return true;
}

// Works on a copy of the position, so a null return leaves the stored one as it was. The result
// points into the record's pools.
const MissionPoolItem* EventMissionManager::TakeNextFromPool(MissionData& data, int completedMissions) const {
    MissionData::PoolPosition position = data.currentPoolPosition;
    // The draw looks at the badge that the next mission would earn. With thresholds 1, 3 and 6 and
    // 2 missions completed, it moves to the start of the second rank's pool. The rank never goes
    // down.
    const MissionBadgeConfig* badge = GetBadgeConfigByCompletedMissions(completedMissions + 1);
    if (badge && badge->Rank > position.Key) {
        position = {badge->Rank, 0};
    } else {
        ++position.Value;
    }
    // The index operator adds an empty pool for a missing rank, so one test covers both cases.
    if (!data.missionPoolByRank || (*data.missionPoolByRank)[position.Key].empty()) {
        return nullptr;
    }

    const std::vector<MissionPoolItem>& pool = data.missionPoolByRank->at(position.Key);
    const int size = static_cast<int>(pool.size());
    if (position.Value < 0 || position.Value >= size) {
        position.Value = 0;
    }
    // Avoids giving the same kind of mission twice running. The bound ends the search after one
    // full circle, so a pool of nothing else still yields a mission.
    for (int skipped = 0; skipped < size && pool[position.Value].missionId == data.previousMissionId; ++skipped) {
        position.Value = (position.Value + 1) % size;
    }
    data.currentPoolPosition = position;
    return &pool[position.Value];
}

bool EventMissionManager::ProcessSequenceEnd(LiveEventData& record, DateTime now, const MissionSequenceData& data) {
    if (!CurrentMission(record)) {
        // The argument may be the very object that is released here, so it must not be read
        // afterwards.
        EraseMissionSequenceData();
        return false;
    }
    if (data.state == MissionSequenceState::Completed) {
        (void)SetCurrentProgress(record, now, data.missionId, data.sequenceProgress);
    }
    return true;
}

// Overwrites the progress instead of adding to it. A completed mission is refused, which keeps its
// cooldown from being set again.
bool EventMissionManager::SetCurrentProgress(LiveEventData& record, DateTime now, EventMissionTypeId type,
                                             int progress) const {
    EventMission* mission = CurrentMission(record);
    if (!mission || mission->missionId != type || mission->activeUntil <= now || mission->IsMissionCompleted()) {
        return false;
    }
    mission->progress = progress;
    if (mission->IsMissionCompleted()) {
        Log::Info("[Missions] {} completed with {}", EnumName(type), progress);
        // The cooldown never outlasts the mission: with 60 minutes, one completed at 01:30 that
        // ends at 02:00 frees the player at 02:00, not 02:30.
        StoredMissions(record).nextMissionCooldownDate =
            std::min(now.AddMinutes(m_config->nextMissionAvailableAfterMinutes), mission->activeUntil);
    }
    return true;
}

bool EventMissionManager::TryProcessEndOfCurrentMission(LiveEventData& record) const {
    EventMission* mission = CurrentMission(record);
    auto& event = record.current;
    if (!mission || mission->isEndProcessed || !event) {
        return false;
    }
    // The isEndProcessed flag guards this increment, so a mission adds to the total once.
    const int count = ++event->completedMissions;
    mission->isEndProcessed = true;

    MissionData& data = StoredMissions(record);
    data.previousMissionId = mission->missionId;
    // Needs an exact match, so a rank is shown only when this mission reaches a threshold. With 1
    // and 3, the second mission shows none.
    const auto* badge = ConfigRules::FindBy(m_config->badgeConfigs, &MissionBadgeConfig::MissionToComplete, count);
    data.rankToShowDuringCooldown = badge ? std::optional(badge->Rank) : std::nullopt;
    m_analytics->MissionComplete(count);
    return true;
}

// A mission that expired unfinished stops at the second test and is not counted.
bool EventMissionManager::CountCompletedMission(LiveEventData& record) const {
    const EventMission* mission = CurrentMission(record);
    return mission && mission->IsMissionCompleted() && TryProcessEndOfCurrentMission(record);
}

void EventMissionManager::CollectBadge(LiveEventData& record, DateTime now, int completedMissions, int eventId) const {
    const MissionBadgeConfig* badge = GetBadgeConfigByCompletedMissions(completedMissions);
    // Too few missions give no badge, and a badge that RaiseBadge did not raise is not reported.
    if (badge && RaiseBadge(record.missionBadge, eventId, badge->Rank, now)) {
        m_analytics->EventMissionBadgeUnlocked(eventId, badge->Rank);
    }
}

}  // namespace Tandwick
