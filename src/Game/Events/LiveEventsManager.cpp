#include "Game/Events/LiveEventsManager.h"

#include "Game/API/ApiUtils.h"
#include "Game/API/ILeaderboardsApi.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Events/EventProgress.h"
#include "Game/Orvane/Leaderboards/LeaderboardsExtensions.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

void LogInfo(std::string_view message) {
    Log::Info("[OrvaneLeaguesService] {}", message);
}

/// The player's place last time once implausible rows are left out, or else the board's own.
Task<int> FindHonestPlace(std::string board, LeaderboardEntry player) {
    if (player.position > EventsConfig::kRibbonPlaces) {
        co_return player.position;
    }
    auto& api = Services::Get<ILeaderboardsApi>();
    const auto top = co_await ApiUtils::RunWithExponentialBackoffRetry(
        [&] { return api.GetTopLeaderboardEntries(board, EventsConfig::kRibbonPlaces, true); });
    const auto honest = LeaderboardsExtensions::FilterCheatersAway(top.payload, player.playerId);
    const auto own = std::ranges::find(honest, player.playerId, &LeaderboardEntry::playerId);
    co_return own == honest.end() ? player.position : own->position;
}

float PercentAhead(int position, int totalPlayers) {
    if (totalPlayers < 2) {
        return 100.0f;
    }
    return std::clamp(static_cast<float>(position - 1) / static_cast<float>(totalPlayers), 0.0f, 1.0f) * 100.0f;
}

void Raise(std::optional<EventData>& event, bool EventData::*flag) {
    if (event && !(*event.*flag)) {
        *event.*flag = true;
        EventProgress::Commit();
    }
}

void AnnounceAndCommit() {
    EventBus::Post(LiveEventDataChanged{});
    EventProgress::Commit();
}

void MarkAsSeen(std::optional<LiveEventData::Badges>& badges) {
    if (!badges || badges->empty()) {
        return;
    }
    for (auto& [eventId, badge] : *badges) {
        badge.isSeen = true;
    }
    AnnounceAndCommit();
}

}  // namespace

LiveEventsManager::LiveEventsManager(std::shared_ptr<const EventsConfig> eventsConfig,
                                     std::shared_ptr<const EventMissionConfig> missionConfig,
                                     std::shared_ptr<const QuestsConfig> questsConfig)
    : m_config(std::move(eventsConfig)),
      schedule(*m_config),
      run(*m_config, schedule),
      mission(std::move(missionConfig)),
      quest(std::move(questsConfig), m_config->StartDate()) {}

LiveEventsManager& LiveEventsManager::Register() {
    return Services::Emplace<LiveEventsManager>(Resources::Load<EventsConfig>("EventsConfig"),
                                                Resources::Load<EventMissionConfig>("EventMissionsConfig"),
                                                Resources::Load<QuestsConfig>("QuestsConfig"));
}

void LiveEventsManager::InjectQuestsConfig(std::shared_ptr<const QuestsConfig> questsConfig) {
    quest = QuestManager(std::move(questsConfig), m_config->StartDate());
}

DueEventResults LiveEventsManager::ProcessCurrentEventProgress() {
    if (!EventProgress::IsClockTrusted()) {
        return {};
    }
    LiveEventData& stored = EventProgress::Get();
    const DateTime now = EventProgress::Now();
    if (stored.HasActive(now)) {
        if (quest.TryUpdateQuestForDate(stored.quest, *stored.current, now)) {
            EventProgress::Commit();
        }
    } else if (const EventConfig* event = schedule.GetScheduledEvent()) {
        return RotateTo(*event);
    }
    return {stored.previous && !stored.previous->isEndEventProcessed, ShouldCheckMissionResult(stored.previous),
            ShouldCheckQuestResult(stored.previous)};
}

DueEventResults LiveEventsManager::RotateTo(const EventConfig& event) {
    mission.CountCompletedMission();

    EventData next;
    next.eventId = event.eventId;
    next.starDate = schedule.GetStarDateBySchedule();
    next.endDate = schedule.GetEventEndDate(next.starDate);

    LiveEventData& stored = EventProgress::Get();
    stored.mission.emplace();
    stored.mission->missionPoolByRank = mission.GeneratePool(event.eventName);
    stored.mission->configVersionUsed = mission.config().version;
    if (!QuestManager::IsQuestValidForEvent(stored.quest, next)) {
        quest.CreateQuestForDate(EventProgress::Now(), next.endDate, next.eventId);
    }
    stored.previous = std::exchange(stored.current, next);

    const DueEventResults due{LiveEventData::HasData(stored.previous), ShouldCheckMissionResult(stored.previous),
                              ShouldCheckQuestResult(stored.previous)};
    EventProgress::Commit();
    return due;
}

bool LiveEventsManager::ShouldCheckMissionResult(const std::optional<EventData>& eventData) const {
    return schedule.IsLatestCompletedScheduledEvent(eventData) && !eventData->isMissionResultProcessed &&
           eventData->completedMissions > 0;
}

bool LiveEventsManager::ShouldCheckQuestResult(const std::optional<EventData>& eventData) const {
    return schedule.IsLatestCompletedScheduledEvent(eventData) && !eventData->isQuestResultProcessed;
}

Task<EventOutcome> LiveEventsManager::ProcessLastEvent() const {
    const std::string& board = m_config->leaderboardName();
    auto& api = Services::Get<ILeaderboardsApi>();
    auto infoRequest = ApiUtils::RunWithExponentialBackoffRetry([&] { return api.GetLeaderboardInfo(board, true); });
    auto entryRequest =
        ApiUtils::RunWithExponentialBackoffRetry([&] { return api.GetPlayerLeaderboardEntry(board, true); });
    const ApiResult<LeaderboardInfo> info = co_await infoRequest;
    const ApiResult<LeaderboardEntry> entry = co_await entryRequest;

    EventOutcome outcome{.result = EventResult::Error};
    if (entry.status == ApiStatus::LeaderboardPlayerEntryNotFound) {
        LogInfo("Player entry not found");
        outcome.result = EventResult::NotPresentedInLeaderboard;
    } else if (!entry.success()) {
        LogInfo("Player entry error: " + entry.error);
    } else if (!info.success()) {
        LogInfo("Leaderboard info error: " + info.error);
    } else {
        const int place = co_await FindHonestPlace(board, entry.payload);
        const int players = info.payload.totalPlayersCount;
        outcome.result = EventResult::Completed;
        outcome.data = {PercentAhead(entry.payload.position, players), {place, entry.payload.score}, players};
    }
    co_return outcome;
}

void LiveEventsManager::MarkEventResultAsProcessed() {
    Raise(EventProgress::Get().previous, &EventData::isEndEventProcessed);
}

void LiveEventsManager::MarkMissionResultAsProcessed() {
    Raise(EventProgress::Get().previous, &EventData::isMissionResultProcessed);
}

void LiveEventsManager::MarkQuestResultAsProcessed() {
    auto& previous = EventProgress::Get().previous;
    if (!previous) {
        previous.emplace();
    }
    Raise(previous, &EventData::isQuestResultProcessed);
}

void LiveEventsManager::CollectBadge(int eventId, int place, float valuePercent) {
    auto& badges = EventProgress::Get().eventBadges;
    const EventRankTypeId rank = m_config->GetRankTypeId(valuePercent);
    const bool isBadgeRaised = EventProgress::RaiseBadge(badges, eventId, rank);

    EventBadgeData& badge = badges->at(eventId);
    const bool isRibbonRaised = place > 0 && (badge.finishPlace == 0 || place < badge.finishPlace);
    if (isRibbonRaised) {
        badge.finishPlace = place;
        badge.isSeen = false;
    }
    EventProgress::Commit();

    if (isBadgeRaised) {
        Services::Get<Analytics>().EventBadgeUnlocked(rank);
    }
    if (isRibbonRaised) {
        Services::Get<Analytics>().EventPlaceRibbonUnlocked(eventId, rank, place);
    }
}

void LiveEventsManager::CollectMissionBadge(int previousEventId, const MissionBadgeConfig& badgeConfig) {
    mission.CollectBadge(badgeConfig.MissionToComplete, previousEventId);
    EventProgress::Commit();
}

void LiveEventsManager::MarkEventBadgesAsSeen() {
    MarkAsSeen(EventProgress::Get().eventBadges);
}

void LiveEventsManager::MarkMissionBadgesAsSeen() {
    MarkAsSeen(EventProgress::Get().missionBadge);
}

void LiveEventsManager::MarkQuestBadgesAsSeen() {
    MarkAsSeen(EventProgress::Get().questBadge);
}

void LiveEventsManager::UpdateLastKnownLeaderboardData(int progressPercentage, int place) {
    auto& current = EventProgress::Get().current;
    if (current && place > 0) {
        current->lastKnownRankPercent = progressPercentage;
        current->lastKnownGlobalPlace = place;
        EventProgress::Commit();
    }
}

void LiveEventsManager::MarkEventScreenAsAnnounced() {
    Raise(EventProgress::Get().current, &EventData::isEventScreenAnnounced);
}

void LiveEventsManager::ShouldShowLeaderboardAnnounce() {
    LiveEventData& stored = EventProgress::Get();
    if (stored.HasData() && !stored.current->isLeaderboardAnnounced) {
        stored.current->shouldShowLeaderboardBadge = true;
        AnnounceAndCommit();
    }
}

void LiveEventsManager::MarkLeaderboardsAsSeen() {
    LiveEventData& stored = EventProgress::Get();
    if (stored.HasData() && stored.current->shouldShowLeaderboardBadge) {
        stored.current->isLeaderboardAnnounced = true;
        stored.current->shouldShowLeaderboardBadge = false;
        AnnounceAndCommit();
    }
}

void LiveEventsManager::SaveLastOpenedLeaderboardTab(EventLeaderboardTab tab) {
    EventProgress::Get().openedLeaderboardTab = LeaderboardTabStamp::From(tab, EventProgress::Now());
    EventProgress::Commit();
}

EventLeaderboardTab LiveEventsManager::GetLastOpenedLeaderboardTab() const {
    return EventProgress::Get().openedLeaderboardTab.Tab();
}

}  // namespace Tandwick
