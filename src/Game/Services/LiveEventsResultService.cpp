#include "Game/Services/LiveEventsResultService.h"

#include "Game/Events/EventProgress.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/Events/Quests/QuestTally.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Services/Friends/FriendsQuestService.h"
#include "Game/Services/Leagues/LeaguesExtensions.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {
namespace {

LiveEventsManager& Events() {
    return Services::Get<LiveEventsManager>();
}

Task<bool> SyncPreviousQuest() {
    constexpr int kTimeout = LiveEventsResultService::kResultLoadingTimeoutSeconds;
    auto& friends = Services::Get<FriendsQuestService>();
    friends.InvalidatePreviousCache();
    Task<> sync = friends.SyncPrevious();
    const bool isInTime = co_await FinishesWithin(sync, kTimeout);
    if (!isInTime) {
        Log::Error("Could not sync previous quest friends data: timed out after {} seconds", kTimeout);
        co_return false;
    }
    if (friends.previousStatus() != ServiceStatus::Synced) {
        Log::Error("Could not sync previous quest friends data: {}", EnumName(friends.previousStatus()));
        co_return false;
    }
    co_return true;
}

/// The previous event's quest, brought up to the board's final counts.
struct SettledQuest {
    /// None when no badge was earned.
    std::optional<CachedQuestResult> result;
    bool isChanged = false;
};

SettledQuest SettlePreviousQuest(LiveEventData& stored) {
    const auto& friends = Services::Get<FriendsQuestService>();
    const QuestTally tally = QuestTally::Of(friends.previous());
    auto& stage = stored.previous.value().lastKnownQuestBadgeStage;
    const int own =
        std::max(friends.previousPlayer().rawScore.value_or(0), stage ? stage->elementCollectedByPlayer : 0);
    if (own <= 0) {
        return {};
    }
    QuestManager& quest = Events().quest;
    if (!stage) {
        stage = LiveEventsResultService::CreateRestoredQuestBadgeStage(Events(), tally.activePlayers(), own,
                                                                       tally.friendsItems);
    }
    const bool isChanged = quest.UpdateFriendsInfo(stored, tally.activePlayers(), tally.friendsItems, true, own);

    const BadgeStageData earned = quest.GetEarnedStage(*stage);
    const bool hasBadge = stored.questBadge && stored.questBadge->contains(stored.previous->eventId);
    if (earned.rank == EventRankTypeId::None && !hasBadge) {
        return {std::nullopt, isChanged};
    }
    return {CachedQuestResult{earned, tally.activeFriends}, isChanged};
}

/// Settles the previous quest once its board has been read, marks it as processed when it leaves no result, and
/// stores what changed. Ask for it after a wait, as the player may have changed.
std::optional<CachedQuestResult> ConcludePreviousQuest(bool isBoardRead) {
    auto& player = Services::Get<PlayerProgress>();
    LiveEventData& record = player.GetProgress().eventData;
    SettledQuest settled = isBoardRead ? SettlePreviousQuest(record) : SettledQuest();
    if (!settled.result) {
        settled.isChanged |= Events().MarkQuestResultAsProcessed(record);
    }
    if (settled.isChanged) {
        player.CommitProgress();
    }
    return settled.result;
}

}  // namespace

BadgeStageData LiveEventsResultService::CreateRestoredQuestBadgeStage(const LiveEventsManager& liveEventsManager,
                                                                      int activePlayersCount,
                                                                      int playerCollectedElements,
                                                                      int friendsCollectedElements) {
    const QuestManager& quest = liveEventsManager.quest;
    const int total = playerCollectedElements + friendsCollectedElements;
    const EventRankTypeId rank = quest.GetNextLowerPossibleRank(activePlayersCount, total);
    return {.activePlayersCount = activePlayersCount,
            .elementsCollected = total,
            .elementCollectedByPlayer = playerCollectedElements,
            .requiredElements = quest.GetElementsToCollectBadge(activePlayersCount, rank),
            .rank = rank};
}

LiveEventsResultService::LiveEventsResultService()
    : m_onPlayerChanged(EventBus::Subscribe<OnPlayerStateChanged>([this] { Forget(); })) {}

bool LiveEventsResultService::CheckForPossibleResults() {
    if (IsCheckDue()) {
        auto& player = Services::Get<PlayerProgress>();
        LiveEventData& record = player.GetProgress().eventData;
        const bool isMigrated = Events().mission.TryMigrate(record, Events().GetActiveConfig());
        const auto [isChanged, due] =
            Events().ProcessCurrentEventProgress(record, EventProgress::Now(), EventProgress::IsClockTrusted());
        if (isMigrated || isChanged) {
            player.CommitProgress();
        }
        ShouldShowEventResultPopup = due.shouldShowEventResultPopup;
        ShouldShowMissionResultPopup = due.shouldShowMissionResultPopup;
        ShouldShowQuestResultPopup = due.shouldShowQuestResultPopup;
        ShouldShowLeaguesPopup = LeaguesExtensions::ThinkAndDecideIfShouldShowLeaguesPopup(player.GetProgress());
        // Under an untrusted clock nothing was really checked, so the next call must try again.
        m_lastCheck = EventProgress::IsClockTrusted() ? std::optional(CaptureCheckSnapshot()) : std::nullopt;
    }
    return HasAnyResultToShow();
}

LiveEventsResultService::CheckSnapshot LiveEventsResultService::CaptureCheckSnapshot() {
    const GameProgress& progress = Services::Get<PlayerProgress>().GetProgress();
    const EventData event = progress.eventData.current.value_or(EventData());
    return {.realTime = Time::RealtimeSinceStartup(),
            .hadActiveEvent = progress.eventData.HasActive(EventProgress::Now()),
            .eventId = event.eventId,
            .eventEndDate = event.endDate,
            .leagueSeason = LeaguesExtensions::GetSeasonId(EventProgress::Now()),
            .joinedLeagueSeason = progress.joinedLeagueSeason};
}

bool LiveEventsResultService::IsCheckDue() const {
    if (!m_lastCheck) {
        return true;
    }
    const CheckSnapshot& then = *m_lastCheck;
    const CheckSnapshot now = CaptureCheckSnapshot();
    const bool hasEventEnded = then.hadActiveEvent && !now.hadActiveEvent && now.eventId == then.eventId &&
                               now.eventEndDate == then.eventEndDate;
    return now.realTime - then.realTime >= kMinDelayBetweenChecksSeconds || hasEventEnded ||
           now.leagueSeason != then.leagueSeason || now.joinedLeagueSeason != then.joinedLeagueSeason;
}

bool LiveEventsResultService::HasAnyResultToShow() const {
    return ShouldShowLeaguesPopup || ShouldShowEventResultPopup || ShouldShowMissionResultPopup ||
           ShouldShowQuestResultPopup;
}

bool LiveEventsResultService::HasResultsToCache() const {
    return (ShouldShowLeaguesPopup && !leagueResult) || (ShouldShowEventResultPopup && !eventResult) ||
           (ShouldShowQuestResultPopup && !questResult);
}

Completion<> LiveEventsResultService::CacheResults() {
    if (!m_currentCacheTask || m_currentCacheTask->IsDone()) {
        m_currentCacheTask = m_caching.Share(WhenAll(CacheEventResult(), CacheQuestResult(), CacheLeagueResult()));
    }
    return *m_currentCacheTask;
}

Task<> LiveEventsResultService::CacheEventResult() {
    if (!ShouldShowEventResultPopup || eventResult) {
        co_return;
    }
    const EventOutcome outcome = co_await Events().ProcessLastEvent();
    // Not marked as processed, so the next check offers it again.
    if (outcome.result == EventResult::Error) {
        Log::Warning("Could not load the previous event's result; it is offered again at the next check");
        ShouldShowEventResultPopup = false;
        co_return;
    }
    eventResult = outcome;
}

Task<> LiveEventsResultService::CacheLeagueResult() {
    if (ShouldShowLeaguesPopup && !leagueResult) {
        leagueResult = co_await Services::Get<ILeaguesService>().ProcessLastSeason();
    }
}

// A result that is not marked as processed is offered again at the next check.
Task<> LiveEventsResultService::CacheQuestResult() {
    if (!ShouldShowQuestResultPopup || questResult) {
        co_return;
    }
    if (Events().schedule.IsLatestCompletedScheduledEvent(
            Services::Get<PlayerProgress>().GetProgress().eventData.previous)) {
        const bool isSynced = co_await SyncPreviousQuest();
        if (isSynced) {
            questResult = ConcludePreviousQuest(true);
        }
    } else if (EventProgress::IsClockTrusted()) {
        Log::Warning("Previous quest result does not match latest completed scheduled event");
        questResult = ConcludePreviousQuest(false);
    }
    if (!questResult) {
        ShouldShowQuestResultPopup = false;
    }
}

void LiveEventsResultService::DiscardUncachedResultPopups() {
    ShouldShowLeaguesPopup &= leagueResult.has_value();
    ShouldShowEventResultPopup &= eventResult.has_value();
    ShouldShowQuestResultPopup &= questResult.has_value();
}

void LiveEventsResultService::ConsumeEventResult() {
    ShouldShowEventResultPopup = false;
    eventResult.reset();
}

void LiveEventsResultService::ConsumeQuestResult() {
    ShouldShowQuestResultPopup = false;
    questResult.reset();
}

void LiveEventsResultService::ConsumeLeagueResult() {
    ShouldShowLeaguesPopup = false;
    leagueResult.reset();
}

// One player's results must not be handed to the next.
void LiveEventsResultService::Forget() {
    m_caching.End();
    m_currentCacheTask.reset();
    m_lastCheck.reset();
    ConsumeEventResult();
    ConsumeMissionResult();
    ConsumeQuestResult();
    ConsumeLeagueResult();
}

}  // namespace Tandwick
