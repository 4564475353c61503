#pragma once

#include "Game/Orvane/Leaderboards/OrvaneLeaderboards.h"
#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"
#include "Support/PlayerTest.h"

namespace Tandwick {

/// A PlayerTest with the boards, friends, leagues, live events and trace skins registered.
class BoardsTest : public PlayerTest {
protected:
    explicit BoardsTest(RuntimeSettings settings = {});

    static OrvaneLeaderboards& Boards() { return Services::Get<OrvaneLeaderboards>(); }

    /// Puts a rival on a board, making them if nobody has that handle, and gives their id.
    static std::string Score(ILeaderboard& board, const std::string& handle, int rawScore,
                             Orvane::Period period = Orvane::Period::Current);
    /// Adds rivals who score `first`, one more, and so on.
    static void Crowd(ILeaderboard& board, int count, int first, Orvane::Period period = Orvane::Period::Current);
    static void Befriend(const std::string& playerId);
    /// What the platform holds for the player, whatever the game has cached.
    static std::optional<std::int64_t> OwnScoreOn(const ILeaderboard& board);

    /// Records a win of today's level, without reporting it.
    static LeaderboardLevelScore WinToday(int stars = 10, float seconds = 12.0f);
};

}  // namespace Tandwick
