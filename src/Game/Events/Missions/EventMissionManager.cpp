#include "Game/Events/Missions/EventMissionManager.h"

#include "Game/Analytics/Analytics.h"
#include "Game/Events/ConfigRules.h"
#include "Game/Events/EventProgress.h"
#include "Game/Events/EventsConfig.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {
namespace {

constexpr int kEndHour = 2;

MissionData& StoredMissions() {
    auto& missions = EventProgress::Get().mission;
    return missions ? *missions : missions.emplace();
}

EventMission* CurrentMission() {
    auto& missions = EventProgress::Get().mission;
    return missions && missions->current ? &*missions->current : nullptr;
}

}  // namespace

EventMission CreateMission(const MissionPoolItem& item, DateTime now) {
    return {.goalValue = item.goalValue,
            .missionId = item.missionId,
            .progress = -1,
            .activeUntil = now.Date().AddDays(1).AddHours(kEndHour)};
}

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

void EventMissionManager::TryMigrate(const EventConfig* eventConfig) {
    if (!eventConfig || !EventProgress::Get().HasData()) {
        return;
    }
    MissionData& data = StoredMissions();
    if (data.configVersionUsed < m_config->version) {
        data.missionPoolByRank = GeneratePool(eventConfig->eventName);
        data.configVersionUsed = m_config->version;
        data.currentPoolPosition.Value = 0;
        EventProgress::Commit();
    }
}

void EventMissionManager::TryProcessMissionStart() {
    MissionData& data = StoredMissions();
    const DateTime now = EventProgress::Now();
    if (data.HasCooldown() || !EventProgress::Get().HasActive(now)) {
        return;
    }
    if (!data.hasActive()) {
        CountCompletedMission();
    }
    data.rankToShowDuringCooldown.reset();
    if (data.hasActive()) {
        return;
    }

    const MissionPoolItem* item = TakeNextFromPool(data, EventProgress::Get().current->completedMissions);
    if (!item) {
        Log::Error("No mission can start: the pool of the player's rank is empty");
        return;
    }
    const bool wasOutdated = data.current && data.current->activeUntil < now;
    data.current = CreateMission(*item, now);
    Log::Info("[Missions] {} with the goal {} runs until {}", EnumName(item->missionId), item->goalValue,
              data.current->activeUntil);
    Services::Get<Analytics>().NewMissionStarted(item->missionId, wasOutdated);
    data.nextMissionCooldownDate.reset();
    EventProgress::Commit();
}

const MissionPoolItem* EventMissionManager::TakeNextFromPool(MissionData& data, int completedMissions) const {
    MissionData::PoolPosition position = data.currentPoolPosition;
    const MissionBadgeConfig* badge = GetBadgeConfigByCompletedMissions(completedMissions + 1);
    if (badge && badge->Rank > position.Key) {
        position = {badge->Rank, 0};
    } else {
        ++position.Value;
    }
    if (!data.missionPoolByRank || (*data.missionPoolByRank)[position.Key].empty()) {
        return nullptr;
    }

    const std::vector<MissionPoolItem>& pool = data.missionPoolByRank->at(position.Key);
    const int size = static_cast<int>(pool.size());
    if (position.Value < 0 || position.Value >= size) {
        position.Value = 0;
    }
    for (int skipped = 0; skipped < size && pool[position.Value].missionId == data.previousMissionId; ++skipped) {
        position.Value = (position.Value + 1) % size;
    }
    data.currentPoolPosition = position;
    return &pool[position.Value];
}

void EventMissionManager::ProcessSequenceEnd(const MissionSequenceData& data) {
    if (!CurrentMission()) {
        EraseMissionSequenceData();
        return;
    }
    if (data.state == MissionSequenceState::Completed) {
        SetCurrentProgress(data.missionId, data.sequenceProgress);
    }
    EventProgress::Commit();
}

void EventMissionManager::SetCurrentProgress(EventMissionTypeId type, int progress) {
    EventMission* mission = CurrentMission();
    const DateTime now = EventProgress::Now();
    if (!mission || mission->missionId != type || mission->activeUntil <= now || mission->IsMissionCompleted()) {
        return;
    }
    mission->progress = progress;
    if (mission->IsMissionCompleted()) {
        Log::Info("[Missions] {} completed with {}", EnumName(type), progress);
        StoredMissions().nextMissionCooldownDate =
            std::min(now.AddMinutes(m_config->nextMissionAvailableAfterMinutes), mission->activeUntil);
    }
    EventProgress::Commit();
}

void EventMissionManager::TryProcessEndOfCurrentMission() {
    EventMission* mission = CurrentMission();
    auto& event = EventProgress::Get().current;
    if (!mission || mission->isEndProcessed || !event) {
        return;
    }
    const int count = ++event->completedMissions;
    mission->isEndProcessed = true;

    MissionData& data = StoredMissions();
    data.previousMissionId = mission->missionId;
    const auto* badge = ConfigRules::FindBy(m_config->badgeConfigs, &MissionBadgeConfig::MissionToComplete, count);
    data.rankToShowDuringCooldown = badge ? std::optional(badge->Rank) : std::nullopt;
    Services::Get<Analytics>().MissionComplete(count);
    EventProgress::Commit();
}

void EventMissionManager::CountCompletedMission() {
    if (const EventMission* mission = CurrentMission(); mission && mission->IsMissionCompleted()) {
        TryProcessEndOfCurrentMission();
    }
}

void EventMissionManager::CollectBadge(int completedMissions, int eventId) {
    const MissionBadgeConfig* badge = GetBadgeConfigByCompletedMissions(completedMissions);
    if (badge && EventProgress::RaiseBadge(EventProgress::Get().missionBadge, eventId, badge->Rank)) {
        Services::Get<Analytics>().EventMissionBadgeUnlocked(eventId, badge->Rank);
    }
}

}  // namespace Tandwick
