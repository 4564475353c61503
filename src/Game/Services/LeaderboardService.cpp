/*
 * Runs submit-and-load cycles for the current period and plain loads for the previous one, each
 * through its own SharedSync. Submit leaves its score in m_bestQueued and syncs; RunCycle sends
 * it, loads the standing and repeats while another has arrived. SubmitQueued and Load call Fail
 * themselves before returning false, so the cycles just stop. Each Cache carries the period it was
 * loaded in, and readers get an empty standing once that has passed.
 */
#include "Game/Services/LeaderboardService.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Tandwick {

LeaderboardService::LeaderboardService(std::shared_ptr<ILeaderboardModel> model)
    : m_model(std::move(model)),
      m_currentSync("[LBs]", kSyncLog, [this] { Fail(m_current, m_current.standing.timestamp); }),
      m_previousSync("[LBs]", kPreviousSyncLog, [this] { Fail(m_previous, m_previous.standing.timestamp); }) {}

Task<> LeaderboardService::Submit(int score) {
    // With 40 waiting, a 55 replaces it and a 30 leaves it; value_or(score) covers an empty queue.
    m_bestQueued = std::max(score, m_bestQueued.value_or(score));
    return Sync();
}

Task<> LeaderboardService::Sync() {
    return m_currentSync.Join([this] { return RunCycle(); });
}

Task<> LeaderboardService::SyncPrevious() {
    return m_previousSync.Join([this] { return RunPreviousCycle(); });
}

Task<LeaderboardStanding> LeaderboardService::GetOrLoadInfo() {
    // An empty mark compares less than any timestamp, so it never forces a sync. A mark at 120
    // does so for a standing stamped 100.
    if (IsUnsynced() || IsSyncing() || m_markedToResyncTimestamp > info().timestamp) {
        co_await Sync();
    }
    co_return info();
}

Task<LeaderboardStanding> LeaderboardService::GetOrLoadPreviousInfo() {
    if (IsPreviousUnsynced() || IsPreviousSyncing()) {
        co_await SyncPrevious();
    }
    co_return previousInfo();
}

void LeaderboardService::MarkToResync() {
    m_markedToResyncTimestamp = Time::RealtimeSinceStartup();
}

void LeaderboardService::Reset() {
    m_currentSync.Cancel();
    m_previousSync.Cancel();
    m_bestQueued.reset();
    m_markedToResyncTimestamp.reset();
    m_current = {};
    m_previous = {};
}

Task<> LeaderboardService::RunCycle() {
    m_current.state = State::Syncing;
    do {
        const bool submitted = co_await SubmitQueued();
        if (!submitted) {
            co_return;
        }
        const bool loaded = co_await Load(m_current, /*previous=*/false);
        if (!loaded) {
            co_return;
        }
    } while (m_bestQueued);
    m_current.state = State::Synced;
}

Task<> LeaderboardService::RunPreviousCycle() {
    m_previous.state = State::Syncing;
    const bool loaded = co_await Load(m_previous, /*previous=*/true);
    if (loaded) {
        m_previous.state = State::Synced;
    }
}

Task<bool> LeaderboardService::SubmitQueued() {
    const double timestamp = Time::RealtimeSinceStartup();
    // The queue is emptied before the await, so a score that arrives meanwhile is sent by the next
    // turn and not wiped.
    while (const auto score = std::exchange(m_bestQueued, std::nullopt)) {
        const bool accepted = co_await m_model->Submit(*score);
        if (!accepted) {
            Log::Info("[LBs] Failed to submit the score ({}) to {}", *score, m_model->leaderboardName());
            Fail(m_current, timestamp);
            co_return false;
        }
    }
    co_return true;
}

Task<bool> LeaderboardService::Load(Cache& cache, bool previous) {
    LeaderboardStanding standing;
    PeriodStamp loadedIn;
    // The period may turn while the replies travel.
    do {
        loadedIn = PeriodStamp::Now(m_model->definition().schedule);
        standing = co_await m_model->LoadLeaderboardInfo(previous);
    } while (loadedIn.IsOutdated());

    if (standing.error) {
        Log::Info("[LBs] {}{}",
                  previous ? "Failed to load previous leaderboard info for " : "Failed to load leaderboard info for ",
                  m_model->leaderboardName());
        Fail(cache, standing.timestamp);
        co_return false;
    }
    cache.standing = std::move(standing);
    cache.loadedIn = loadedIn;
    co_return true;
}

void LeaderboardService::Fail(Cache& cache, double timestamp) {
    // The fresh stamp lets Error last until the next sync or the turn of the period; with an
    // outdated one it would read as Unsynced at once.
    cache = {State::Error, LeaderboardStanding::Errored(timestamp), PeriodStamp::Now(m_model->definition().schedule)};
    // Failing the current period gives up the waiting score; a failure of the previous one leaves
    // it.
    if (&cache == &m_current) {
        m_bestQueued.reset();
    }
}

LeaderboardService::State LeaderboardService::Cache::CurrentState() const {
    // Syncing is exempt, because the stamp is still the old one until the load ends.
    return state != State::Syncing && loadedIn.IsOutdated() ? State::Unsynced : state;
}

const LeaderboardStanding& LeaderboardService::Cache::Standing() const {
    static const LeaderboardStanding kNeverLoaded;
    return loadedIn.IsOutdated() ? kNeverLoaded : standing;
}

}  // namespace Tandwick
