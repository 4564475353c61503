#pragma once

#include <optional>

#include "Engine/Tasks/Scope.h"
#include "Game/Events/EventResult.h"
#include "Game/GameProgress/Events/QuestData.h"
#include "Game/Services/Leagues/ILeaguesService.h"

namespace Tandwick {

class FriendsQuestService;
class LiveEventsManager;
class PlayerProgress;

/// The badge that the last event's quest came to.
struct CachedQuestResult {
    /// Its rank is None when the first goal was missed, which is shown only to a player who has a badge already.
    BadgeStageData CollectedBadge;
    /// The friends who collected anything.
    int ActiveFriendsCount = 0;
};

/// Decides which result screens are due after an event or a league season, and fetches what they show beforehand.
/// The main menu opens them one after another, and each consumes its own result.
class LiveEventsResultService {
public:
    static constexpr double kMinDelayBetweenChecksSeconds = 1800.0;
    static constexpr int kResultLoadingTimeoutSeconds = 15;

    LiveEventsResultService(LiveEventsManager& events, PlayerProgress& player, FriendsQuestService& friends,
                            ILeaguesService& leagues);

    /// Moves the events on and sets the flags, unless that was done lately and nothing has ended since.
    bool CheckForPossibleResults();
    bool HasAnyResultToShow() const;
    bool HasResultsToCache() const;
    /// Fetches what is due, or joins the fetch that is running. It goes on even if nobody waits for it.
    Completion<> CacheResults();
    void DiscardUncachedResultPopups();
    /// A quest's stage rebuilt from the final counts, for an event whose stage was never stored.
    static BadgeStageData CreateRestoredQuestBadgeStage(const LiveEventsManager& liveEventsManager,
                                                        int activePlayersCount, int playerCollectedElements,
                                                        int friendsCollectedElements);

    void ConsumeEventResult();
    void ConsumeMissionResult() { ShouldShowMissionResultPopup = false; }
    void ConsumeQuestResult();
    void ConsumeLeagueResult();

    bool ShouldShowLeaguesPopup = false;
    bool ShouldShowEventResultPopup = false;
    bool ShouldShowMissionResultPopup = false;
    bool ShouldShowQuestResultPopup = false;

    // Each is there from being cached until it is consumed.
    std::optional<LeagueSeasonOutcome> leagueResult;
    std::optional<EventOutcome> eventResult;
    std::optional<CachedQuestResult> questResult;

private:
    /// How things stood at a check.
    struct CheckSnapshot {
        double realTime = 0.0;
        bool hadActiveEvent = false;
        int eventId = 0;
        DateTime eventEndDate;
        int leagueSeason = 0;
        int joinedLeagueSeason = 0;
    };

    CheckSnapshot CaptureCheckSnapshot(DateTime now) const;
    bool IsCheckDue(DateTime now) const;
    void Forget();
    /// Settles the previous quest once its board has been read, marks it as processed when it leaves no result, and
    /// stores what changed. Ask for it after a wait, as the player may have changed.
    std::optional<CachedQuestResult> ConcludePreviousQuest(bool isBoardRead);

    Task<> CacheEventResult();
    Task<> CacheLeagueResult();
    Task<> CacheQuestResult();

    LiveEventsManager& m_events;
    PlayerProgress& m_player;
    FriendsQuestService& m_friends;
    ILeaguesService& m_leagues;
    std::optional<CheckSnapshot> m_lastCheck;
    std::optional<Completion<>> m_currentCacheTask;
    Subscription m_onPlayerChanged;
    Scope m_caching;
};

}  // namespace Tandwick
