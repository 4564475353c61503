/*
 * Sets up boards for tests by writing to the embedded platform directly, past the game's own
 * services. Scores, friendships and the player's standing are set or read there, so a test can
 * compare them with what the game shows. WinToday is the exception: it changes only the local
 * progress and submits nothing.
 */
#include "Support/BoardsTest.h"

#include "Game/Events/LiveEventsManager.h"
#include "Game/Services/CompetitionServices.h"
#include "Game/Skins/Traces/TracesService.h"

namespace Tandwick {

using Orvane::EmbeddedPlatform;

BoardsTest::BoardsTest(RuntimeSettings settings) : PlayerTest(std::move(settings)) {
    CompetitionServices::Register(LiveEventsManager::Register());
    TracesService::Register();
}

std::string BoardsTest::Score(ILeaderboard& board, const std::string& handle, int rawScore, Orvane::Period period) {
    Orvane::ProfileStore& profiles = EmbeddedPlatform::Get().profiles();
    const auto known = profiles.FindByHandle(handle);
    // A known handle keeps its player, so scoring the same handle twice gives one rival with two
    // submissions, not two rivals.
    const std::string id = (known ? *known : profiles.Add(handle, Orvane::ProfileStore::Kind::Rival)).playerId;
    EmbeddedPlatform::Get().boards().Submit(id, {board.service().model().statName(), rawScore}, DateTime::UtcNow(),
                                            period);
    return id;
}

void BoardsTest::Crowd(ILeaderboard& board, int count, int first, Orvane::Period period) {
    // A count of 3 from 5 makes Rival5, Rival6 and Rival7 with those scores. Overlapping crowds
    // share rivals, as the handle comes from the score.
    for (int score = first; score < first + count; ++score) {
        Score(board, fmt::format("Rival{}", score), score, period);
    }
}

void BoardsTest::Befriend(const std::string& playerId) {
    EmbeddedPlatform::Get().SetFriend(Controller().PlayerId(), playerId, true);
}

std::optional<std::int64_t> BoardsTest::OwnScoreOn(const ILeaderboard& board) {
    const std::string& id = Controller().PlayerId();
    const auto rows =
        EmbeddedPlatform::Get().boards().Standings(board.name(), id, DateTime::UtcNow(), Orvane::Period::Current);
    for (const Orvane::BoardEntry& row : rows.value()) {
        if (row.profile.playerId == id) {
            return row.score;
        }
    }
    return std::nullopt;
}

LeaderboardLevelScore BoardsTest::WinToday(int stars, float seconds) {
    LevelRecord& record = Progress().GetLevelProgress(TodayLevel().levelDate());
    record.OnLevelStarted();
    record.OnLevelCompleted({.newStarsCollected = stars,
                             .newStarsTotal = 10,
                             .isDaily = true,
                             .collectedStarsThisTry = stars,
                             .completionTime = seconds});
    // Taken from the record's best score, so after a second win today it need not be that win's
    // stars and time.
    return LeaderboardLevelScore::FromLevelScore(record.bestScore, Progress().leagueLevel);
}

}  // namespace Tandwick
