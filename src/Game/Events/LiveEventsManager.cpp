/*
 * Carries a player's record from one live event to the next and settles what the ended one leaves
 * behind. ProcessCurrentEventProgress drives this: while the stored event is active it refreshes
 * the quest, and after that RotateTo shifts the current event into previous and stores the
 * scheduled one. The results it reports as due belong to the previous event, and the matching Mark
 * methods turn them off. ProcessLastEvent reads the final standing without touching the record,
 * while CollectBadge writes a standing into it.
 */
#include "Game/Events/LiveEventsManager.h"

#include "Game/API/ApiUtils.h"
#include "Game/API/ILeaderboardsApi.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Orvane/Leaderboards/LeaderboardsExtensions.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

// The tag in brackets is not this class's name; look for it when tracing ProcessLastEvent in the
// log.
void LogInfo(std::string_view message) {
    Log::Info("[OrvaneLeaguesService] {}", message);
}

/// The player's place last time once implausible rows are left out, or else the board's own.
Task<int> FindHonestPlace(std::string board, LeaderboardEntry player) {
    // Only the rows up to kRibbonPlaces are fetched below, so a player further down could not be
    // found in them and keeps the board's position without a request.
    if (player.position > EventsConfig::kRibbonPlaces) {
        co_return player.position;
    }
    auto& api = Services::Get<ILeaderboardsApi>();
    const auto top = co_await ApiUtils::RunWithExponentialBackoffRetry(
        [&] { return api.GetTopLeaderboardEntries(board, EventsConfig::kRibbonPlaces, true); });
    const auto honest = LeaderboardsExtensions::FilterCheatersAway(top.payload, player.playerId);
    const auto own = std::ranges::find(honest, player.playerId, &LeaderboardEntry::playerId);
    // A player who is absent from the filtered rows falls back to the position that came with the
    // entry.
    co_return own == honest.end() ? player.position : own->position;
}

// The share of the board that stands above a position, from 0 to 100, so lower is better: place 26
// of 101 players gives 25 / 101, about 24.8. Boards with fewer than two players give 100, which
// also keeps zero out of the division. The clamp turns a position of 0 into 0 percent.
float PercentAhead(int position, int totalPlayers) {
    if (totalPlayers < 2) {
        return 100.0f;
    }
    return std::clamp(static_cast<float>(position - 1) / static_cast<float>(totalPlayers), 0.0f, 1.0f) * 100.0f;
}

// Sets one flag of an event and returns true only when it went from false to true, so a repeated
// call gives the caller nothing to commit. An absent event gives false.
bool Raise(std::optional<EventData>& event, bool EventData::*flag) {
    if (!event || *event.*flag) {
        return false;
    }
    *event.*flag = true;
    return true;
}

bool MarkAsSeen(std::optional<LiveEventData::Badges>& badges) {
    if (!badges || badges->empty()) {
        return false;
    }
    for (auto& [eventId, badge] : *badges) {
        badge.isSeen = true;
    }
    EventBus::Post(LiveEventDataChanged{});
    return true;
}

}  // namespace

// The parameter is moved from first, so everything after it reads m_config. Members are built in
// the order of their declaration, which is why schedule is ready when run receives it.
LiveEventsManager::LiveEventsManager(std::shared_ptr<const EventsConfig> eventsConfig,
                                     std::shared_ptr<const EventMissionConfig> missionConfig,
                                     std::shared_ptr<const QuestsConfig> questsConfig, Analytics& analytics)
    : m_config(std::move(eventsConfig)),
      m_analytics(analytics),
      schedule(*m_config),
      run(*m_config, schedule),
      mission(std::move(missionConfig), analytics),
      quest(std::move(questsConfig), m_config->StartDate(), analytics) {}

LiveEventsManager& LiveEventsManager::Register() {
    return Services::Emplace<LiveEventsManager>(
        Resources::Load<EventsConfig>("EventsConfig"), Resources::Load<EventMissionConfig>("EventMissionsConfig"),
        Resources::Load<QuestsConfig>("QuestsConfig"), Services::Get<Analytics>());
}

// The quests keep counting from the same start date. Only the quest manager is replaced; the
// schedule, the run and the missions stay as they are.
void LiveEventsManager::InjectQuestsConfig(std::shared_ptr<const QuestsConfig> questsConfig) {
    quest = QuestManager(std::move(questsConfig), m_config->StartDate(), m_analytics);
}

EventRecordUpdate LiveEventsManager::ProcessCurrentEventProgress(LiveEventData& record, DateTime now,
                                                                 bool isClockTrusted) {
    // An empty update reports no change and no due results, so a clock that cannot be relied on
    // neither rotates the record nor opens a popup.
    if (!isClockTrusted) {
        return {};
    }
    bool isChanged = false;
    if (record.HasActive(now)) {
        isChanged = quest.TryUpdateQuestForDate(record.quest, *record.current, now);
    } else if (const EventConfig* event = schedule.GetScheduledEvent()) {
        return {true, RotateTo(record, now, *event)};
    }
    // This is reached with an active event, and also when the stored one is over and none is
    // scheduled. The results are worked out on each call, so one that was not marked as processed
    // can be offered again.
    return {isChanged,
            {record.previous && !record.previous->isEndEventProcessed, ShouldCheckMissionResult(record.previous),
             ShouldCheckQuestResult(record.previous)}};
}

// Replaces the stored event. The order matters: the old mission is counted while the record still
// holds it, and the due results are read after the old event has become the previous one.
DueEventResults LiveEventsManager::RotateTo(LiveEventData& record, DateTime now, const EventConfig& event) {
    (void)mission.CountCompletedMission(record);

    EventData next;
    next.eventId = event.eventId;
    next.starDate = schedule.GetStarDateBySchedule();
    next.endDate = schedule.GetEventEndDate(next.starDate);

    // A new MissionData drops the old mission, its cooldown and the place in the pools. Stamping
    // the config's version keeps TryMigrate from building these pools a second time.
    record.mission.emplace();
    record.mission->missionPoolByRank = mission.GeneratePool(event.eventName);
    record.mission->configVersionUsed = mission.config().version;
    // A quest that is already valid for the new event is kept, with its progress.
    if (!QuestManager::IsQuestValidForEvent(record.quest, next)) {
        quest.CreateQuestForDate(record.quest, now, next.endDate, next.eventId);
    }
    // Whatever was in previous until now is overwritten, along with any results of it that were
    // never processed.
    record.previous = std::exchange(record.current, next);

    return {LiveEventData::HasData(record.previous), ShouldCheckMissionResult(record.previous),
            ShouldCheckQuestResult(record.previous)};
}

// The schedule's check has to stay first, since the operands after it dereference eventData. An
// event without a completed mission has no mission result to show.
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
    // The lambdas refer to locals of this coroutine, whose frame outlives both requests because it
    // awaits them.
    auto infoRequest = ApiUtils::RunWithExponentialBackoffRetry([&] { return api.GetLeaderboardInfo(board, true); });
    auto entryRequest =
        ApiUtils::RunWithExponentialBackoffRetry([&] { return api.GetPlayerLeaderboardEntry(board, true); });
    const ApiResult<LeaderboardInfo> info = co_await infoRequest;
    const ApiResult<LeaderboardEntry> entry = co_await entryRequest;

    EventOutcome outcome{.result = EventResult::Error};
    // A missing entry is tested before general failure, as it is an answer in its own right: the
    // player did not take part. The other two failures leave the outcome at Error.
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
        // The percentage uses the board's own position, while the stored place is the filtered
        // one. With position 5, filtered place 3 and 100 players, this gives 4 percent and place
        // 3.
        outcome.data = {PercentAhead(entry.payload.position, players), {place, entry.payload.score}, players};
    }
    co_return outcome;
}

bool LiveEventsManager::MarkEventResultAsProcessed(LiveEventData& record) const {
    return Raise(record.previous, &EventData::isEndEventProcessed);
}

bool LiveEventsManager::MarkMissionResultAsProcessed(LiveEventData& record) const {
    return Raise(record.previous, &EventData::isMissionResultProcessed);
}

// Unlike its two siblings, this makes an empty previous event when there is none, so that the flag
// has somewhere to be stored.
bool LiveEventsManager::MarkQuestResultAsProcessed(LiveEventData& record) const {
    if (!record.previous) {
        record.previous.emplace();
    }
    return Raise(record.previous, &EventData::isQuestResultProcessed);
}

void LiveEventsManager::CollectBadge(LiveEventData& record, DateTime now, int eventId, int place,
                                     float valuePercent) const {
    auto& badges = record.eventBadges;
    const EventRankTypeId rank = m_config->GetRankTypeId(valuePercent);
    const bool isBadgeRaised = RaiseBadge(badges, eventId, rank, now);

    // Calling at() relies on RaiseBadge having left an entry for the event, even when it returned
    // false.
    EventBadgeData& badge = badges->at(eventId);
    // A finishPlace of 0 means no ribbon yet. With 5 stored, place 3 replaces it, while 7 or 0
    // leaves it alone.
    const bool isRibbonRaised = place > 0 && (badge.finishPlace == 0 || place < badge.finishPlace);
    if (isRibbonRaised) {
        badge.finishPlace = place;
        badge.isSeen = false;
    }

    if (isBadgeRaised) {
        m_analytics.EventBadgeUnlocked(rank);
    }
    if (isRibbonRaised) {
        m_analytics.EventPlaceRibbonUnlocked(eventId, rank, place);
    }
}

// The threshold is passed as if it were the number of completed missions. As thresholds strictly
// rise, the mission manager finds this same badge from it.
void LiveEventsManager::CollectMissionBadge(LiveEventData& record, DateTime now, int previousEventId,
                                            const MissionBadgeConfig& badgeConfig) const {
    mission.CollectBadge(record, now, badgeConfig.MissionToComplete, previousEventId);
}

bool LiveEventsManager::MarkEventBadgesAsSeen(LiveEventData& record) const {
    return MarkAsSeen(record.eventBadges);
}

bool LiveEventsManager::MarkMissionBadgesAsSeen(LiveEventData& record) const {
    return MarkAsSeen(record.missionBadge);
}

bool LiveEventsManager::MarkQuestBadgesAsSeen(LiveEventData& record) const {
    return MarkAsSeen(record.questBadge);
}

// Without a place the percentage is not stored either, so the two values stay from the same
// reading.
bool LiveEventsManager::UpdateLastKnownLeaderboardData(LiveEventData& record, int progressPercentage, int place) const {
    if (!record.current || place <= 0) {
        return false;
    }
    record.current->lastKnownRankPercent = progressPercentage;
    record.current->lastKnownGlobalPlace = place;
    return true;
}

bool LiveEventsManager::MarkEventScreenAsAnnounced(LiveEventData& record) const {
    return Raise(record.current, &EventData::isEventScreenAnnounced);
}

// The guard reads a flag that MarkLeaderboardsAsSeen sets, not this method. Once the player has
// looked, the badge stays off until RotateTo stores a new event.
bool LiveEventsManager::AnnounceLeaderboard(LiveEventData& record) const {
    if (!record.HasData() || record.current->isLeaderboardAnnounced) {
        return false;
    }
    record.current->shouldShowLeaderboardBadge = true;
    EventBus::Post(LiveEventDataChanged{});
    return true;
}

bool LiveEventsManager::MarkLeaderboardsAsSeen(LiveEventData& record) const {
    if (!record.HasData() || !record.current->shouldShowLeaderboardBadge) {
        return false;
    }
    record.current->isLeaderboardAnnounced = true;
    record.current->shouldShowLeaderboardBadge = false;
    EventBus::Post(LiveEventDataChanged{});
    return true;
}

// The tab is kept on the record itself and not in the current event, so it survives a rotation.
void LiveEventsManager::SaveLastOpenedLeaderboardTab(LiveEventData& record, DateTime now,
                                                     EventLeaderboardTab tab) const {
    record.openedLeaderboardTab = LeaderboardTabStamp::From(tab, now);
}

EventLeaderboardTab LiveEventsManager::GetLastOpenedLeaderboardTab(const LiveEventData& record) {
    return record.openedLeaderboardTab.Tab();
}

}  // namespace Tandwick
