/*
 * Finds out which results of an event, mission, quest or league season the player has yet to see,
 * and loads them for the popups. CheckForPossibleResults comes first and sets the ShouldShow
 * flags; CacheResults then loads what the raised flags of event, quest and league call for, and
 * the Consume methods drop flag and result together. A raised flag without a result means that
 * there is still something to load, and DiscardUncachedResultPopups lowers such flags. A change of
 * player wipes all of it through Forget.
 */
#include "Game/Services/LiveEventsResultService.h"

#include "Game/Events/LiveEventsManager.h"
#include "Game/Events/Quests/QuestTally.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Services/Friends/FriendsQuestService.h"
#include "Game/Services/Leagues/LeaguesExtensions.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ProtectedTime/ProtectedTime.h"

namespace Tandwick {
namespace {

// The sync itself gives no value, so success takes two things: an end within the time limit and a
// status of Synced. On false the caller leaves the quest unprocessed.
Task<bool> SyncPreviousQuest(FriendsQuestService& friends) {
    constexpr int kTimeout = LiveEventsResultService::kResultLoadingTimeoutSeconds;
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

// Needs stored.previous to hold an event, since value() throws otherwise. The stage is a reference
// into the record, so restoring it here changes the player's progress at once, before any commit.
SettledQuest SettlePreviousQuest(LiveEventsManager& events, const FriendsQuestService& friends, LiveEventData& stored) {
    const QuestTally tally = QuestTally::Of(friends.previous());
    auto& stage = stored.previous.value().lastKnownQuestBadgeStage;
    // The larger count wins, as either side may be missing: a board score of 12 and a stored 15
    // give 15, while no score and no stage give 0, which ends without a result.
    const int own =
        std::max(friends.previousPlayer().rawScore.value_or(0), stage ? stage->elementCollectedByPlayer : 0);
    if (own <= 0) {
        return {};
    }
    QuestManager& quest = events.quest;
    if (!stage) {
        stage = LiveEventsResultService::CreateRestoredQuestBadgeStage(events, tally.activePlayers(), own,
                                                                       tally.friendsItems);
    }
    const bool isChanged = quest.UpdateFriendsInfo(stored, tally.activePlayers(), tally.friendsItems, true, own);

    const BadgeStageData earned = quest.GetEarnedStage(*stage);
    const bool hasBadge = stored.questBadge && stored.questBadge->contains(stored.previous->eventId);
    // A badge already held for this event gives a result even if the stage now earns no rank.
    if (earned.rank == EventRankTypeId::None && !hasBadge) {
        return {std::nullopt, isChanged};
    }
    return {CachedQuestResult{earned, tally.activeFriends}, isChanged};
}

}  // namespace

BadgeStageData LiveEventsResultService::CreateRestoredQuestBadgeStage(const LiveEventsManager& liveEventsManager,
                                                                      int activePlayersCount,
                                                                      int playerCollectedElements,
                                                                      int friendsCollectedElements) {
    const QuestManager& quest = liveEventsManager.quest;
    const int total = playerCollectedElements + friendsCollectedElements;
    // Own 30 and friends' 70 make a total of 100, from which the rank follows together with the
    // number of active players; requiredElements is then what this same rank asks for.
    const EventRankTypeId rank = quest.GetNextLowerPossibleRank(activePlayersCount, total);
    return {.activePlayersCount = activePlayersCount,
            .elementsCollected = total,
            .elementCollectedByPlayer = playerCollectedElements,
            .requiredElements = quest.GetElementsToCollectBadge(activePlayersCount, rank),
            .rank = rank};
}

LiveEventsResultService::LiveEventsResultService(LiveEventsManager& events, PlayerProgress& player,
                                                 FriendsQuestService& friends, ILeaguesService& leagues)
    : m_events(events),
      m_player(player),
      m_friends(friends),
      m_leagues(leagues),
      m_onPlayerChanged(EventBus::Subscribe<OnPlayerStateChanged>([this] { Forget(); })) {}

bool LiveEventsResultService::CheckForPossibleResults() {
    const auto& clock = Services::Get<ProtectedTime>();
    // When no check is due, the flags stand as they are and are answered again.
    if (IsCheckDue(clock.UtcNow())) {
        LiveEventData& record = m_player.GetProgress().eventData;
        const bool isMigrated = m_events.mission.TryMigrate(record, m_events.GetActiveConfig());
        const auto [isChanged, due] = m_events.ProcessCurrentEventProgress(record, clock.UtcNow(), clock.isProtected());
        if (isMigrated || isChanged) {
            m_player.CommitProgress();
        }
        ShouldShowEventResultPopup = due.shouldShowEventResultPopup;
        ShouldShowMissionResultPopup = due.shouldShowMissionResultPopup;
        ShouldShowQuestResultPopup = due.shouldShowQuestResultPopup;
        // May join a season without a commit. It runs before the snapshot is taken, so that its
        // own change of joinedLeagueSeason does not make the next check due.
        ShouldShowLeaguesPopup =
            LeaguesExtensions::ThinkAndDecideIfShouldShowLeaguesPopup(m_player.GetProgress(), clock);
        // Under an untrusted clock nothing was really checked, so the next call must try again.
        m_lastCheck = clock.isProtected() ? std::optional(CaptureCheckSnapshot(clock.UtcNow())) : std::nullopt;
    }
    return HasAnyResultToShow();
}

LiveEventsResultService::CheckSnapshot LiveEventsResultService::CaptureCheckSnapshot(DateTime now) const {
    const GameProgress& progress = m_player.GetProgress();
    const EventData event = progress.eventData.current.value_or(EventData());
    return {.realTime = Time::RealtimeSinceStartup(),
            .hadActiveEvent = progress.eventData.HasActive(now),
            .eventId = event.eventId,
            .eventEndDate = event.endDate,
            .leagueSeason = LeaguesExtensions::GetSeasonId(now),
            .joinedLeagueSeason = progress.joinedLeagueSeason};
}

bool LiveEventsResultService::IsCheckDue(DateTime time) const {
    if (!m_lastCheck) {
        return true;
    }
    const CheckSnapshot& then = *m_lastCheck;
    const CheckSnapshot now = CaptureCheckSnapshot(time);
    // An event counts as ended only while it is still the stored one with the same end date; one
    // that was replaced or given another end does not trigger a check by this.
    const bool hasEventEnded = then.hadActiveEvent && !now.hadActiveEvent && now.eventId == then.eventId &&
                               now.eventEndDate == then.eventEndDate;
    // A new season, or a join made elsewhere, as by TryPromote, cuts the delay short.
    return now.realTime - then.realTime >= kMinDelayBetweenChecksSeconds || hasEventEnded ||
           now.leagueSeason != then.leagueSeason || now.joinedLeagueSeason != then.joinedLeagueSeason;
}

bool LiveEventsResultService::HasAnyResultToShow() const {
    return ShouldShowLeaguesPopup || ShouldShowEventResultPopup || ShouldShowMissionResultPopup ||
           ShouldShowQuestResultPopup;
}

bool LiveEventsResultService::HasResultsToCache() const {
    // Missions are absent because they have a flag here but no result to load.
    return (ShouldShowLeaguesPopup && !leagueResult) || (ShouldShowEventResultPopup && !eventResult) ||
           (ShouldShowQuestResultPopup && !questResult);
}

Completion<> LiveEventsResultService::CacheResults() {
    // A second caller during a load gets the same task. After it is done a new one starts, in
    // which each part returns at once if its flag is down or its result is there.
    if (!m_currentCacheTask || m_currentCacheTask->IsDone()) {
        m_currentCacheTask = m_caching.Share(WhenAll(CacheEventResult(), CacheQuestResult(), CacheLeagueResult()));
    }
    return *m_currentCacheTask;
}

Task<> LiveEventsResultService::CacheEventResult() {
    if (!ShouldShowEventResultPopup || eventResult) {
        co_return;
    }
    const EventOutcome outcome = co_await m_events.ProcessLastEvent();
    // Not marked as processed, so the next check offers it again.
    if (outcome.result == EventResult::Error) {
        Log::Warning("Could not load the previous event's result; it is offered again at the next check");
        ShouldShowEventResultPopup = false;
        co_return;
    }
    eventResult = outcome;
}

Task<> LiveEventsResultService::CacheLeagueResult() {
    // An Error outcome is stored as well, unlike for events, so the leagues popup stays due and
    // the season is not asked for again while that result is kept.
    if (ShouldShowLeaguesPopup && !leagueResult) {
        leagueResult = co_await m_leagues.ProcessLastSeason();
    }
}

// A result that is not marked as processed is offered again at the next check.
Task<> LiveEventsResultService::CacheQuestResult() {
    if (!ShouldShowQuestResultPopup || questResult) {
        co_return;
    }
    // The previous quest's board is read just for the event that ended last by the schedule. An
    // older one is closed without a result; under an unprotected clock it is left unprocessed and
    // only the flag is lowered.
    if (m_events.schedule.IsLatestCompletedScheduledEvent(m_player.GetProgress().eventData.previous)) {
        const bool isSynced = co_await SyncPreviousQuest(m_friends);
        if (isSynced) {
            questResult = ConcludePreviousQuest(true);
        }
    } else if (Services::Get<ProtectedTime>().isProtected()) {
        Log::Warning("Previous quest result does not match latest completed scheduled event");
        questResult = ConcludePreviousQuest(false);
    }
    if (!questResult) {
        ShouldShowQuestResultPopup = false;
    }
}

std::optional<CachedQuestResult> LiveEventsResultService::ConcludePreviousQuest(bool isBoardRead) {
    LiveEventData& record = m_player.GetProgress().eventData;
    SettledQuest settled = isBoardRead ? SettlePreviousQuest(m_events, m_friends, record) : SettledQuest();
    if (!settled.result) {
        // Nothing to show also means done, so the quest is marked and not offered again. The |=
        // makes this call in any case, where || would skip it after an earlier change.
        settled.isChanged |= m_events.MarkQuestResultAsProcessed(record);
    }
    if (settled.isChanged) {
        m_player.CommitProgress();
    }
    return settled.result;
}

void LiveEventsResultService::DiscardUncachedResultPopups() {
    ShouldShowLeaguesPopup &= leagueResult.has_value();
    ShouldShowEventResultPopup &= eventResult.has_value();
    ShouldShowQuestResultPopup &= questResult.has_value();
}

// Both go together: a result left behind would be taken for the next event's, since
// CacheEventResult skips loading when one is present.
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
    // Loading ends before the results are cleared, as a load still running could fill them again
    // with the old player's.
    m_caching.End();
    m_currentCacheTask.reset();
    // With no snapshot, the next check is due at once.
    m_lastCheck.reset();
    ConsumeEventResult();
    ConsumeMissionResult();
    ConsumeQuestResult();
    ConsumeLeagueResult();
}

}  // namespace Tandwick
