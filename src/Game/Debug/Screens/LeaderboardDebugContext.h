#pragma once

#include "Game/Orvane/Leaderboards/Scores/ILeaderboardScore.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardIntScore.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardLevelScore.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardStreakScore.h"
#include "Game/Orvane/Leaderboards/Scores/LeaderboardWeeklyScore.h"

namespace Tandwick {

class RandomGenerator;

/// The settings of a simulated board request of one score kind: how long it takes, whether it fails, who else is on
/// the board and where the player stands, and the player's own score. It can also draw raw values of its kind.
template <ILeaderboardScore T>
class LeaderboardDebugContextBase {
public:
    virtual ~LeaderboardDebugContextBase() = default;

    /// Milliseconds.
    int requestDelay = 2000;
    bool forceFailRequest = false;
    bool limitOpponentsCount = false;
    int totalOpponentsCount = 100;
    int cheatersCount = 0;
    bool myScoreSubmitted = true;
    /// From 1, the top of the board.
    int myPlace = 25;
    bool cheaterMyself = false;
    T leaderboardScore{};

    /// A raw value that ranks above `initialScoreRaw` when `isBetter`, and below it otherwise, as far as honest scores
    /// reach; at the end of that range the value is `initialScoreRaw` itself.
    virtual int GenerateBetterOrWorseScoreRaw(int initialScoreRaw, bool isBetter, RandomGenerator& random) const = 0;
    /// A raw value above any that honest play can reach.
    virtual int GenerateCheaterScoreRaw() const = 0;
};

class LeaderboardDebugContextIntScore final : public LeaderboardDebugContextBase<LeaderboardIntScore> {
public:
    int GenerateBetterOrWorseScoreRaw(int initialScoreRaw, bool isBetter, RandomGenerator& random) const override;
    int GenerateCheaterScoreRaw() const override;
};

class LeaderboardDebugContextLevelScore final : public LeaderboardDebugContextBase<LeaderboardLevelScore> {
public:
    int GenerateBetterOrWorseScoreRaw(int initialScoreRaw, bool isBetter, RandomGenerator& random) const override;
    int GenerateCheaterScoreRaw() const override;
};

class LeaderboardDebugContextStreak final : public LeaderboardDebugContextBase<LeaderboardStreakScore> {
public:
    int GenerateBetterOrWorseScoreRaw(int initialScoreRaw, bool isBetter, RandomGenerator& random) const override;
    int GenerateCheaterScoreRaw() const override;
};

class LeaderboardDebugContextWeekly final : public LeaderboardDebugContextBase<LeaderboardWeeklyScore> {
public:
    int GenerateBetterOrWorseScoreRaw(int initialScoreRaw, bool isBetter, RandomGenerator& random) const override;
    int GenerateCheaterScoreRaw() const override;
};

}  // namespace Tandwick
