#pragma once

#include <memory>
#include <optional>

#include "Game/Orvane/Leaderboards/ILeaderboardModel.h"
#include "Game/Orvane/Leaderboards/PeriodStamp.h"
#include "Game/Services/SharedSync.h"

namespace Tandwick {

/// Keeps one board in step with the platform. A cycle submits the best score that is waiting and reloads the standing,
/// and goes round again if more arrived meanwhile. What was loaded in an earlier period counts as not loaded.
/// None of its tasks fails: a failure becomes the state Error and an errored standing.
class LeaderboardService {
public:
    /// A cycle that an untrusted clock cut short stays at Syncing, so that the next reader starts another.
    enum class State { Unsynced, Syncing, Synced, Error };

    explicit LeaderboardService(std::shared_ptr<ILeaderboardModel> model);

    ILeaderboardModel& model() const { return *m_model; }
    const LeaderboardStanding& info() const { return m_current.Standing(); }
    const LeaderboardStanding& previousInfo() const { return m_previous.Standing(); }

    State state() const { return m_current.CurrentState(); }
    bool IsUnsynced() const { return state() == State::Unsynced; }
    bool IsSyncing() const { return state() == State::Syncing; }
    bool IsSynced() const { return state() == State::Synced; }
    bool IsError() const { return state() == State::Error; }

    State previousState() const { return m_previous.CurrentState(); }
    bool IsPreviousUnsynced() const { return previousState() == State::Unsynced; }
    bool IsPreviousSyncing() const { return previousState() == State::Syncing; }

    /// Queues a raw score and waits for the cycle that takes it.
    Task<> Submit(int score);
    /// These two start a cycle, or join the one that is running.
    Task<> Sync();
    Task<> SyncPrevious();
    /// These two sync only when there is no result yet. An error is a result.
    Task<LeaderboardStanding> GetOrLoadInfo();
    Task<LeaderboardStanding> GetOrLoadPreviousInfo();

    /// Makes the next GetOrLoadInfo sync, unless a load begins before it.
    void MarkToResync();
    /// Cancels the cycles and forgets everything.
    void Reset();

private:
    /// What is known of one period.
    struct Cache {
        State state = State::Unsynced;
        LeaderboardStanding standing;
        PeriodStamp loadedIn;

        State CurrentState() const;
        const LeaderboardStanding& Standing() const;
    };

    Task<> RunCycle();
    Task<> RunPreviousCycle();
    Task<bool> SubmitQueued();
    Task<bool> Load(Cache& cache, bool previous);
    void Fail(Cache& cache, double timestamp);

    std::shared_ptr<ILeaderboardModel> m_model;
    Cache m_current;
    Cache m_previous;
    /// Of the scores that wait together, only the best is worth sending.
    std::optional<int> m_bestQueued;
    std::optional<double> m_markedToResyncTimestamp;
    SharedSync m_currentSync;
    SharedSync m_previousSync;
};

}  // namespace Tandwick
