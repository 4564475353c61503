#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Tasks/TaskLock.h"
#include "Game/Orvane/Leaderboards/Scores/ILeaderboardScore.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardEventScore.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardIntScore.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardLevelScore.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardStreakScore.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardWeeklyScore.h"
#include "Game/Services/LeaderboardService.h"

namespace Tandwick {

class ProtectedTime;

/// A board of any kind of score, in raw values. It submits only what beats the player's row, and whenever it is read
/// it first catches up with the score in their progress, so a submission that was lost mends itself.
class ILeaderboard {
public:
    using Info = LeaderboardStanding;

    virtual ~ILeaderboard() = default;

    const std::string& name() const { return m_service.model().leaderboardName(); }
    bool synced() const { return m_service.IsSynced(); }
    LeaderboardService& service() { return m_service; }
    void Reset() { m_service.Reset(); }

    /// Cancelling either of these leaves the load running for the next reader.
    Task<Info> GetLeaderboardInfoTaskCached();
    Task<Info> GetLeaderboardInfoTaskCachedPrevious();
    /// In the background.
    void SubmitMetricRaw(int value) { m_submissions.Run(TrySubmit(value)); }

protected:
    explicit ILeaderboard(std::shared_ptr<ILeaderboardModel> model) : m_service(std::move(model)) {}

private:
    /// What the player's progress says that they have scored on this board.
    virtual std::optional<int> ProgressRawScore(const ProtectedTime& clock) const = 0;

    Task<> TrySubmit(int score);
    /// The score to send in its place, which the progress may better, or none when nothing is worth sending now.
    std::optional<int> ScoreToSubmit(int score, const ProtectedTime& clock) const;
    void LogLb(std::string_view message) const;

    LeaderboardService m_service;
    TaskLock m_loadLock;
    Scope m_submissions;
};

/// A board of one kind of score.
template <ILeaderboardScore TScore>
class Leaderboard final : public ILeaderboard {
public:
    using ProgressScoreFactory = std::function<std::optional<TScore>(const ProtectedTime& clock)>;

    explicit Leaderboard(std::shared_ptr<ILeaderboardModel> model, ProgressScoreFactory progressScoreFactory = {})
        : ILeaderboard(std::move(model)), m_progressScoreFactory(std::move(progressScoreFactory)) {}

    /// In the background. A score that cannot be packed is logged and skipped.
    void ReportMetric(const TScore& value) {
        if (const auto raw = TryPack(value)) {
            SubmitMetricRaw(*raw);
        }
    }

private:
    std::optional<int> ProgressRawScore(const ProtectedTime& clock) const override {
        const auto score = m_progressScoreFactory ? m_progressScoreFactory(clock) : std::nullopt;
        return score ? TryPack(*score) : std::nullopt;
    }

    ProgressScoreFactory m_progressScoreFactory;
};

using LeaderboardInt = Leaderboard<LeaderboardIntScore>;
using LeaderboardLevel = Leaderboard<LeaderboardLevelScore>;
using LeaderboardStreak = Leaderboard<LeaderboardStreakScore>;
using LeaderboardWeekly = Leaderboard<LeaderboardWeeklyScore>;
using LeaderboardEvent = Leaderboard<LeaderboardEventScore>;

}  // namespace Tandwick
