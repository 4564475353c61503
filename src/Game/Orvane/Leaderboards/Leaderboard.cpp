/*
 * Sits between the game and LeaderboardService and decides which scores are sent. A read loads the
 * standing, compares it with the score in the player's progress, tries to send that score if it is
 * higher, and reads again. Direct submissions and this catching up both go through TrySubmit,
 * where ScoreToSubmit has the last word.
 */
#include "Game/Orvane/Leaderboards/Leaderboard.h"

#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Utility/TimeExtensions.h"
#include "Platform/Orvane/BoardPeriod.h"

namespace Tandwick {
namespace {

constexpr TimeSpan kResetTime = Orvane::kTurnOfDay;
/// A score sent later might arrive in the next period.
constexpr TimeSpan kCloseSubmissionTime = kResetTime - std::chrono::minutes(1);

std::optional<std::string_view> ReasonNotToSubmit(const ProtectedTime& clock) {
    // Checked first, because the time of day below means nothing on an unprotected clock.
    if (!clock.isProtected()) {
        return "unprotected time";
    }
    if (IsBetween(clock.UtcNow().TimeOfDay(), kCloseSubmissionTime, kResetTime)) {
        return "submission is closed";
    }
    return std::nullopt;
}

// Any score, even 0, beats a missing row, but an equal score does not beat an existing one.
bool Beats(int score, const LeaderboardEntry& ownRow) {
    return !ownRow.isValid() || score > ownRow.score;
}

}  // namespace

Task<ILeaderboard::Info> ILeaderboard::GetLeaderboardInfoTaskCached() {
    // Held until the second read is done, so that a waiting reader sees the outcome of this
    // submission before it compares scores itself.
    const auto turn = co_await m_loadLock.Acquire();
    const Info info = co_await m_service.GetOrLoadInfo();
    const auto progressScore = ProgressRawScore(Services::Get<ProtectedTime>());
    if (!progressScore || !Beats(*progressScore, info.self)) {
        co_return info;
    }
    LogLb(
        fmt::format("[{}] Progress score is better than current, submitting progress.\n"
                    "Progress: '{}', Leaderboard: '{}'",
                    name(), *progressScore, info.self.isValid() ? std::to_string(info.self.score) : "none"));
    co_await TrySubmit(*progressScore);
    co_return co_await m_service.GetOrLoadInfo();
}

Task<ILeaderboard::Info> ILeaderboard::GetLeaderboardInfoTaskCachedPrevious() {
    // Shares the lock with the read of the current period, but a past period is only read: no
    // progress score is compared or sent.
    const auto turn = co_await m_loadLock.Acquire();
    co_return co_await m_service.GetOrLoadPreviousInfo();
}

Task<> ILeaderboard::TrySubmit(int score) {
    // Takes no lock, as the cached read calls this while it holds m_loadLock.
    if (const auto worthSending = ScoreToSubmit(score, Services::Get<ProtectedTime>())) {
        co_await m_service.Submit(*worthSending);
    }
}

std::optional<int> ILeaderboard::ScoreToSubmit(int score, const ProtectedTime& clock) const {
    if (const auto reason = ReasonNotToSubmit(clock)) {
        LogLb(fmt::format("Can't submit score due to {}. Score: '{}' was dropped", *reason, score));
        return std::nullopt;
    }
    // An empty optional compares less than any int, so a missing progress score never replaces
    // `score`. With 500 offered, 700 in the progress and 600 in the own row, 700 is sent; with 700
    // in the row, nothing is.
    if (const auto progressScore = ProgressRawScore(clock); progressScore > score) {
        LogLb(
            fmt::format("Progress score ({}) is better than one we are trying to submit ({}) "
                        "and will be submitted instead",
                        *progressScore, score));
        score = *progressScore;
    }
    if (const LeaderboardEntry& ownRow = m_service.info().self; !Beats(score, ownRow)) {
        LogLb(
            fmt::format("Score {} is less or equals than the current score in leaderboard ({}) "
                        "and will not be submitted",
                        score, ownRow.score));
        return std::nullopt;
    }
    return score;
}

void ILeaderboard::LogLb(std::string_view message) const {
    Log::Info("[LBs] [{}] {}", name(), message);
}

}  // namespace Tandwick
