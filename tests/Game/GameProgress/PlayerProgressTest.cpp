/*
 * Checks which progress record the player service hands out as players log in and out, and what a
 * commit leaves in storage. Both helpers look their service up at each call, so a test can go on
 * using them after Relaunch() and read what was stored instead of an object from before it.
 */
#include "Game/GameProgress/PlayerProgress.h"

#include <gtest/gtest.h>

#include "Game/GameProgress/AllPlayersProgress.h"
#include "Modules/Storage/IStorage.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

// The service needs no platform: a test names the player itself, as the platform's controller does in the game.
class PlayerProgressTest : public GameTest {
protected:
    static PlayerProgress& Player() { return Services::Get<PlayerProgress>(); }
    static std::map<std::string, GameProgress>& Stored() {
        return Services::Get<IStorage>().GetRef<AllPlayersProgress>().AllProgress();
    }
};

TEST_F(PlayerProgressTest, BeforeAnyLoginTheRecordIsOneThatIsNeverStored) {
    GameProgress& detached = Player().GetProgress();
    detached.aboutShown = true;
    Player().CommitProgress();
    // The commit leaves the same object in place, so the flag is lost through the relaunch and not
    // through a swap of records.
    EXPECT_EQ(&Player().GetProgress(), &detached);

    Relaunch();
    EXPECT_TRUE(Stored().empty());
    EXPECT_FALSE(Player().GetProgress().aboutShown);
}

TEST_F(PlayerProgressTest, TheLastOwnersRecordIsHandedOutUntilAnotherLogsIn) {
    Player().SetPlayer("ann");
    Player().GetProgress().aboutShown = true;
    // An empty id stands for nobody being logged in, and ann's record stays current.
    Player().SetPlayer("");
    EXPECT_TRUE(Player().GetProgress().aboutShown);

    Player().SetPlayer("bo");
    EXPECT_FALSE(Player().GetProgress().aboutShown);
    Player().SetPlayer("ann");
    EXPECT_TRUE(Player().GetProgress().aboutShown);
}

TEST_F(PlayerProgressTest, ACommitWritesEveryoneToTheDiskThenSaysSo) {
    int commits = 0;
    const Subscription heard = Player().onCommitted.Connect([&commits] { ++commits; });
    for (const char* id : {"ann", "bo"}) {
        Player().SetPlayer(id);
        Player().GetProgress().aboutShown = true;
    }
    Player().CommitProgress();
    // One signal for two changed players: it counts commits, not records.
    EXPECT_EQ(commits, 1);

    Relaunch();
    EXPECT_EQ(Stored().size(), 2u);
    Player().SetPlayer("ann");
    EXPECT_TRUE(Player().GetProgress().aboutShown);
}

}  // namespace
}  // namespace Tandwick
