/*
 * The tests commit or clear the player's progress, let simulated time pass so that the platform
 * can answer, and then read the cloud slot from outside as another device would. Conflicts arise
 * by changing the slot behind the controller's back. Star totals tell which copy survived, because
 * the two devices win different levels and a merge would add their stars up.
 */
#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/GameProgressEncoding.h"
#include "Game/Orvane/OrvaneController.h"
#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

class CloudSavesTest : public PlayerTest {
protected:
    static Orvane::EmbeddedPlatform& Platform() { return Orvane::EmbeddedPlatform::Get(); }

    std::optional<Bytes> InCloud() const { return Platform().blobs().ReadElsewhere({player, "main_save"}); }

    /// Another device saves a copy with so many stars on the first day of the calendar.
    void SaveElsewhere(int stars) const {
        GameProgress progress;
        progress.Initialize(6);
        progress.GetLevelProgress(DateTime(2024, 8, 1)).OnLevelCompletedDebug(stars, 10, false, 1);
        Platform().blobs().ChangeElsewhere({player, "main_save"}, GameProgressEncoding::Encode(progress));
    }

    const std::string player = Controller().PlayerId();
};

TEST_F(CloudSavesTest, ClearingOverAnUnseenCopyKeepsTheLocalOneAndMergesNothing) {
    // The commit and the second that follows put a copy in the slot which this device knows. The
    // copy saved afterwards is the unseen one that the clearing runs into.
    Pass(0, 7);
    Services::Get<PlayerProgress>().CommitProgress();
    RunSeconds(1);
    SaveElsewhere(3);

    Controller().ClearCloudSave();
    RunSeconds(1);
    EXPECT_TRUE(Logged("Clear progress"));
    EXPECT_TRUE(Logged("Conflict resolution: success"));
    // A merge would give 7 + 3 = 10 stars. The conflict is settled with the local record, so the
    // slot holds 7 stars too instead of being empty.
    EXPECT_EQ(GetCollectedStarsTotal(Progress()), 7);
    ASSERT_TRUE(InCloud());
    EXPECT_EQ(GetCollectedStarsTotal(GameProgressEncoding::Decode(*InCloud()).value()), 7);

    // Nothing has changed the slot since, so this clearing meets no conflict and the count of
    // resolutions stays at one.
    Controller().ClearCloudSave();
    RunSeconds(1);
    EXPECT_EQ(CountLogged("Conflict resolution: success"), 1);
    EXPECT_FALSE(InCloud());
}

TEST_F(CloudSavesTest, ACommitWhileTheSlotIsBusyUploadsNothing) {
    Services::Get<PlayerProgress>().CommitProgress();
    RunSeconds(1);
    // The delay of two seconds keeps the clearing under way while the level is passed and
    // committed. It stays in force, so each wait below lasts three seconds.
    ServiceConditions::Get().SetDelay(PlatformService::Blobs, 2.0f);
    Controller().ClearCloudSave();
    Pass(0, 7);
    Services::Get<PlayerProgress>().CommitProgress();
    RunSeconds(3);
    EXPECT_FALSE(InCloud()) << "the commit came while the slot was being cleared";

    // The refused commit is not queued for later; it takes a new one to bring the seven stars to
    // the slot.
    Services::Get<PlayerProgress>().CommitProgress();
    RunSeconds(3);
    ASSERT_TRUE(InCloud());
    EXPECT_EQ(GetCollectedStarsTotal(GameProgressEncoding::Decode(*InCloud()).value()), 7);
}

// The slot holds the bytes that one pass of the compressor makes of the player's named record, commit after commit.
TEST_F(CloudSavesTest, EachUploadIsTheWholeRecordCompressedInOnePass) {
    // The rounds pass levels 90, 60, 30 and 0 days old with 2, 5, 8 and 0 stars, so the record
    // changes before each commit. Comparing bytes instead of decoded records also requires the
    // encoding to give the same output for the same record and player.
    for (int daysAgo = 90; daysAgo >= 0; daysAgo -= 30) {
        Pass(daysAgo, daysAgo % 11);
        Progress().rememberedLevelPackIndex = daysAgo;
        Services::Get<PlayerProgress>().CommitProgress();
        RunSeconds(1);
        ASSERT_TRUE(InCloud());
        EXPECT_EQ(*InCloud(), GameProgressEncoding::Encode(Progress(), player)) << daysAgo << " days ago";
    }
}

}  // namespace
}  // namespace Tandwick
