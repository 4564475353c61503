#include <functional>

#include "Engine/Core/Random.h"
#include "Engine/Storage/Bytes.h"
#include "Engine/Storage/Preferences.h"
#include "Game/GameProgress/AllPlayersProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Orvane/GameProgressEncoding.h"
#include "Modules/Storage/IStorage.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

const std::string kKey = "Game.AllPlayersProgress_storage_$^";

class ProgressTextsTest : public GameTest {
protected:
    static AllPlayersProgress& Everyone() { return Services::Get<IStorage>().GetRef<AllPlayersProgress>(); }

    /// What a commit wrote, against what a whole serialisation of the record writes.
    static void ExpectStoredAsWhole() {
        Services::Get<IStorage>().Commit(Everyone());
        Services::Get<IStorage>().WaitForCommits();
        const std::string whole = ToJson(Everyone());
        ASSERT_EQ(Preferences::GetString(kKey), whole);
        EXPECT_EQ(Preferences::GetString(kKey + "_!#$^&*()_hash"), Base64(Sha1(AsBytes(whole))));
    }

    /// A change of the kind that the game makes: a try, a first visit, a restored day, a skin, a reset level.
    static void ChangeSomething(GameProgress& progress, RandomGenerator& random) {
        const DateTime day = DateTime(2025, 1, 1).AddDays(random.Range(0, 60));
        switch (random.Range(0, 5)) {
            case 0:
                progress.GetLevelProgress(day).OnLevelStarted();
                break;
            case 1: {
                // No declined offer to mend a streak is pending, so the calendar is never asked.
                const LevelPackRegistry calendar;
                progress.OnLevelCompleted(day, {random.Range(0, 11), 10, true, 2, 3, random.Range(1.0f, 50.0f)},
                                          calendar, day);
                break;
            }
            case 2:
                progress.GetLevelProgress(day).streakRestoredDaily = true;
                break;
            case 3:
                progress.candySkinName = fmt::format("Candy{}", random.Range(0, 3));
                progress.GetPracticeLevelProgress(random.Range(0, 120)).OnLevelStarted();
                break;
            default:
                progress.levels.erase(GameProgress::GetLevelId(day));
                progress.MarkAllLevelsChanged();
        }
    }
};

// Each commit serialises again only what changed, so whatever way a record changes, the text must come out as a
// whole serialisation would write it, byte for byte.
TEST_F(ProgressTextsTest, ACommitWritesTheSameBytesAsAWholeSerialisation) {
    RandomGenerator random(3);
    for (const char* player : {"player-1", "player-2", "player-3"}) {
        for (int change = 0; change < 80; ++change) {
            ChangeSomething(Everyone().GetPlayerProgress(player), random);
        }
    }
    ExpectStoredAsWhole();

    for (int round = 0; round < 40; ++round) {
        switch (round % 4) {
            case 0:
                ChangeSomething(Everyone().GetPlayerProgress("player-1"), random);
                break;
            case 1: {
                // Through a reference handed out before an earlier commit, and not asked for again.
                GameProgress& held = Everyone().GetPlayerProgress("player-2");
                ExpectStoredAsWhole();
                ChangeSomething(held, random);
                break;
            }
            case 2:
                ChangeSomething(Everyone().AllProgress().at("player-3"), random);
                break;
            default:
                Everyone().AllProgress().erase(round % 8 == 3 ? "player-4" : "none");
                ChangeSomething(Everyone().GetPlayerProgress("player-4"), random);
        }
        SCOPED_TRACE(round);
        ExpectStoredAsWhole();
    }

    // A level record that its writer changes on after a commit.
    LevelRecord& level = Everyone().GetPlayerProgress("player-1").GetLevelProgress(DateTime(2025, 3, 1));
    ExpectStoredAsWhole();
    level.OnLevelStarted();
    ExpectStoredAsWhole();

    // The cloud's copy is made from the same pieces, byte for byte as from the record itself, with or without its
    // player's name, though the front that it shares with the copy before is not compressed again.
    PieceGzip compressor;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const std::string playerId = round < 3 ? "" : "player-1";
        ChangeSomething(Everyone().GetPlayerProgress("player-1"), random);
        const Bytes blob = GameProgressEncoding::Encode(*Everyone().StoredTextOf("player-1"), compressor, playerId);
        EXPECT_EQ(blob, GameProgressEncoding::Encode(Everyone().GetPlayerProgress("player-1"), playerId));
    }
}

// The writers that change level records wholesale, not one handed-out record at a time: each must leave the next
// commit writing the records again, even when no record was added or taken away.
TEST_F(ProgressTextsTest, WholesaleWritersOfLevelRecordsReachTheNextCommit) {
    const DateTime played(2025, 1, 5);
    const DateTime other(2025, 1, 6);
    const auto settle = [&](GameProgress& progress) {
        progress.GetLevelProgress(played).OnLevelCompleted({3, 10, true, 1, 1, 20.0f});
        progress.GetLevelProgress(played).hintUsed = true;
        progress.GetLevelProgress(played).hintUsedForFree = true;
        progress.GetLevelProgress(other).OnLevelStarted();
        ExpectStoredAsWhole();
    };
    const std::vector<std::pair<const char*, std::function<void(GameProgress&)>>> writers = {
        {"a cloud copy merged in",
         [&](GameProgress& progress) {
             GameProgress cloud = progress;
             cloud.GetLevelProgress(played).OnLevelCompleted({9, 10, true, 1, 1, 12.0f});
             progress.Merge(std::move(cloud));
         }},
        {"the tutorial reset", [](GameProgress& progress) { progress.ResetTutorial(); }},
    };
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        GameProgress& progress = Everyone().GetPlayerProgress(name);
        settle(progress);
        write(progress);
        ExpectStoredAsWhole();
    }

    // A record of an older version, migrated when it is first asked for.
    Everyone().AllProgress()["old"] = FromJson<GameProgress>(
        R"({"levels":{"2025_01_05":{"any":{"completed":true,"starsTotal":10,"starsCollected":7}}},)"
        R"("m_progressVersion":3})");
    ExpectStoredAsWhole();
    ASSERT_EQ(Everyone().GetPlayerProgress("old").TryGetLevelProgress(played)->any.maxStarsCollectedOneTry, 7);
    ExpectStoredAsWhole();
}

TEST_F(ProgressTextsTest, AReadRecordCommitsUnchanged) {
    ChangeSomething(Everyone().GetPlayerProgress("player-1"), *std::make_unique<RandomGenerator>(1));
    ExpectStoredAsWhole();
    const std::string before = Preferences::GetString(kKey);
    Relaunch();

    ExpectStoredAsWhole();
    EXPECT_EQ(Preferences::GetString(kKey), before);
}

}  // namespace
}  // namespace Tandwick
