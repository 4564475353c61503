/*
 * The tests switch players, break or delay platform services and plant copies in the cloud, then
 * check whose record the game holds. Control runs from the platform's event or a relaunch through
 * the controller to the current progress, and answers arrive only while frames run. Star totals
 * serve as fingerprints: copies that are merged add up when they hold different levels. The last
 * test follows the trusted clock over a relaunch.
 */
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Orvane/OrvaneController.h"

#include "Game/GameProgress/GameProgressExtensions.h"
#include "Game/Orvane/GameProgressEncoding.h"
#include "Game/Orvane/OrvaneProtectedTime.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"
#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

class OrvaneControllerTest : public PlayerTest {
protected:
    static Orvane::EmbeddedPlatform& Platform() { return Orvane::EmbeddedPlatform::Get(); }
    static ServiceConditions& Conditions() { return ServiceConditions::Get(); }
    static std::string AddProfile() {
        return Platform().profiles().Add("Bo", Orvane::ProfileStore::Kind::Local).playerId;
    }
    static int Stars() { return GetCollectedStarsTotal(Progress()); }

    // This writes past the controller, so the game does not know of the copy until it reads the
    // slot or runs into a conflict.
    static void PutInCloud(const std::string& playerId, Bytes blob) {
        Platform().blobs().ChangeElsewhere({playerId, "main_save"}, blob);
    }

    /// What another device saves after passing the first level.
    static Bytes SaveWithStars(int stars) {
        GameProgress progress;
        progress.Initialize(6);
        progress.GetLevelProgress(DateTime(2024, 8, 1)).OnLevelCompletedDebug(stars, 10, false, 1);
        return GameProgressEncoding::Encode(progress);
    }

    static int StarsInCloud(const std::string& playerId) {
        // An empty slot or an unreadable copy throws here and fails the test, instead of passing
        // for zero stars.
        const Bytes blob = Platform().blobs().ReadElsewhere({playerId, "main_save"}).value();
        return GetCollectedStarsTotal(GameProgressEncoding::Decode(blob).value());
    }

    const std::string player = Controller().PlayerId();
};

TEST_F(OrvaneControllerTest, EachPlayerHasTheirOwnRecordsAndAnnouncesThemselves) {
    // These are references to lists that go on filling as events are published, so they must be
    // taken before the steps they watch.
    const auto& changes = Collect<OnPlayerStateChanged>();
    const auto& switches = Collect<OnPlayerSwitchedProfile>();
    const auto& logouts = Collect<OnPlayerLoggedOut>();
    Pass(0, 7);
    Controller().GetOptions().hapticsDisabled = true;
    // The player is already logged in, so asking again must not announce anything.
    Controller().LoginIfNecessary();
    RunFrames(3);
    EXPECT_TRUE(changes.empty());

    Platform().SwitchPlayer(AddProfile());
    EXPECT_EQ(switches.size(), 1u);
    EXPECT_EQ(Stars(), 0);
    EXPECT_FALSE(Controller().GetOptions().hapticsDisabled);

    Platform().SwitchPlayer(player);
    EXPECT_EQ(Stars(), 7);
    // An empty id stands for nobody. Logging out is the third change of state, after the two
    // switches, and the last player's record stays in place.
    Platform().SwitchPlayer("");
    EXPECT_EQ(logouts.size(), 1u);
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(Stars(), 7);
    EXPECT_EQ(Controller().IsImportantToLoadCloudSaves(), ShouldWaitForCloudSave::Unknown);
}

TEST_F(OrvaneControllerTest, AFailedAccessRequestLogsOutUntilTheNext) {
    const auto& logins = Collect<OnPlayerLoggedIn>();
    // The failure is set for a single request, so the login that follows can succeed.
    Conditions().Fail(PlatformService::Access, -7, 1);
    Controller().LoginIfNecessary();
    RunSeconds(1);
    EXPECT_FALSE(Controller().IsLoggedIn());

    Controller().LoginIfNecessary();
    // The second call comes while the first login is still under way and must join it, or two
    // logins would be announced.
    Controller().LoginIfNecessary();
    RunFrames(3);
    EXPECT_EQ(Controller().PlayerId(), player);
    EXPECT_EQ(logins.size(), 1u);
}

TEST_F(OrvaneControllerTest, TheCloudMattersWhenItCouldSpareThePlayerSomething) {
    using enum ShouldWaitForCloudSave;
    EXPECT_EQ(Controller().IsImportantToLoadCloudSaves(), Yes);
    // Finished tutorials and practice take away the reason for the first answer, so the one that
    // follows depends on the daily levels alone.
    Progress().tutorialLevelsCompleted = Progress().practiceLevelsCompleted = GameProgress::kAllLevelsCompleted;
    SetDate({2024, 10, 31, 12});
    EXPECT_EQ(Controller().IsImportantToLoadCloudSaves(), No);
    // Levels of two and three days ago are won but yesterday's is not. This brings the answer back
    // to Yes, and it still holds in December.
    Pass(2);
    Pass(3);
    EXPECT_EQ(Controller().IsImportantToLoadCloudSaves(), Yes);
    SetDate({2024, 12, 9, 12});
    EXPECT_EQ(Controller().IsImportantToLoadCloudSaves(), Yes);
    // Without a trusted clock the controller cannot tell how the levels relate to today, so it
    // answers neither Yes nor No.
    ProtectedTimeHelpers::Unprotected();
    EXPECT_EQ(Controller().IsImportantToLoadCloudSaves(), Unknown);
}

TEST_F(OrvaneControllerTest, AnUploadOverAnUnseenCopyMergesBoth) {
    const auto& loads = Collect<OnCloudSaveLoaded>();
    PutInCloud(player, SaveWithStars(3));
    Pass(0, 7);
    Services::Get<PlayerProgress>().CommitProgress();
    RunSeconds(1);
    // The other device won the first level with 3 stars and this one today's with 7. The merge
    // must reach both the local record and the slot, and it counts as one loaded save.
    EXPECT_EQ(Stars(), 10);
    EXPECT_EQ(StarsInCloud(player), 10);
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(OrvaneControllerTest, AFailedRestoreIsTriedAgainAfterThreeMinutes) {
    const std::string other = AddProfile();
    PutInCloud(other, SaveWithStars(3));
    Conditions().Fail(PlatformService::Blobs, -7, 1);
    Platform().SwitchPlayer(other);
    // 716 frames of a quarter second make 179 seconds, one short of the three minutes. The two
    // seconds after the check cross the mark and leave time for the read.
    for (int i = 0; i < 4 * 179; ++i) {
        RunFrame(0.25f);
    }
    EXPECT_TRUE(Controller().CloudSaveRestorationPending());
    RunSeconds(2);
    EXPECT_FALSE(Controller().CloudSaveRestorationPending());
    EXPECT_EQ(Stars(), 3);
}

TEST_F(OrvaneControllerTest, AReadBegunForOnePlayerNeverReachesAnother) {
    const std::string other = AddProfile();
    PutInCloud(other, SaveWithStars(9));
    PutInCloud(player, SaveWithStars(2));
    Conditions().SetDelay(PlatformService::Blobs, 1.0f);
    Platform().SwitchPlayer(other);
    // The read for the other player has half a second left when the first player returns. Its nine
    // stars arrive in the midst of the first player's session and must be dropped.
    RunSeconds(0.5f);
    Platform().SwitchPlayer(player);
    RunSeconds(2);
    EXPECT_EQ(Stars(), 2);
    EXPECT_FALSE(Controller().CloudSaveRestorationPending());
}

TEST_F(OrvaneControllerTest, ADamagedCloudCopyChangesNothing) {
    const std::string before = ToJson(Progress());
    // This is valid JSON that compresses to very little but unpacks to more than 32 MiB, so it has
    // to be refused for its size.
    const std::string tooLong = "{" + std::string(32 * 1024 * 1024, ' ') + "}";
    for (const Bytes& blob : {Bytes{1, 2, 3}, Gzip(R"({"levels":)"), Gzip("null"), Gzip("[]"), Gzip(tooLong)}) {
        PutInCloud(player, blob);
        // The relaunch makes the game read the slot afresh, once for each damaged copy, which
        // gives the five log entries counted below.
        Relaunch();
        EXPECT_EQ(ToJson(Progress()), before);
    }
    EXPECT_EQ(CountLogged("Failed to decode GameProgress"), 5);
}

TEST_F(OrvaneControllerTest, ACloudCopyIsHeldToTheRangesOfTheRecordAndOneOfAnotherPlayerIsRefused) {
    const std::string hostile = R"({"leagueLevel":-7,"levels":{"2024_08_01":{)"
                                R"("any":{"completed":true,"starsTotal":10,"starsCollected":2147483647},)"
                                R"("attemptsTotal":-5,"successfulAttempts":-1}}})";
    PutInCloud(player, Gzip(hostile));
    Relaunch();
    // Out-of-range values are moved to the nearest bound and the rest of the copy is kept: the
    // huge star count becomes the level's total of 10, and negative numbers become 0.
    EXPECT_EQ(Stars(), 10);
    EXPECT_EQ(Progress().leagueLevel, 0);
    const LevelRecord& level = *Progress().TryGetLevelProgress(DateTime(2024, 8, 1));
    EXPECT_EQ(level.attemptsTotal, 0);
    EXPECT_EQ(level.successfulAttempts, 0);
    EXPECT_EQ(CountLogged("/levels/2024_08_01/any/starsCollected: 2147483647 is out of the range 0 to 10"), 1);
    EXPECT_EQ(CountLogged("/leagueLevel: -7 is out of the range 0 to 7"), 1);
    Services::Get<PlayerProgress>().CommitProgress();

    const std::string other = AddProfile();
    GameProgress theirs;
    theirs.Initialize(6);
    theirs.leagueLevel = 6;
    theirs.GetLevelProgress(DateTime(2024, 8, 2)).OnLevelCompletedDebug(9, 10, false, 1);
    // The copy lies in this player's slot but names another as its owner. The name inside decides,
    // so neither the nine stars nor the league come over.
    PutInCloud(player, GameProgressEncoding::Encode(theirs, other));
    Relaunch();
    EXPECT_EQ(Stars(), 10);
    EXPECT_EQ(Progress().leagueLevel, 0);
    EXPECT_TRUE(Logged(fmt::format("belongs to the player {} and not to {}", other, player)));

    PutInCloud(player, GameProgressEncoding::Encode(theirs, player));
    Relaunch();
    // The same record under the player's own name is taken. Its level is that of 2 August, so its
    // 9 stars add to the 10 of 1 August.
    EXPECT_EQ(Stars(), 19) << "a copy of the player's own is merged";
}

TEST_F(OrvaneControllerTest, TheClockStandsAtTheLastTrustedTimeUntilTheServerAnswers) {
    ProtectedTime* clock = &ProtectedTimeHelpers::SetNewProtectedTime<OrvaneProtectedTime>();
    // Before the first answer from the server there is no trusted time to fall back on, so the
    // clock shows the start of the calendar.
    EXPECT_EQ(clock->UtcNow(), Registry().startDateUtc());
    EXPECT_FALSE(OrvaneProtectedTime::HasFallbackTimeInPreferences());
    clock->SynchroniseTime();
    ASSERT_TRUE(RunUntil([&] { return clock->isProtected(); }));
    const std::int64_t trusted = clock->UtcNow().ToUnixSeconds();
    Services::Get<PlayerProgress>().CommitProgress();

    // The device's date jumps to 2030 and the new clock is not asked to synchronise. It must show
    // the saved second even after two seconds have run, for it does not tick on untrusted time.
    SetDate({2030, 1, 1});
    Relaunch();
    clock = &ProtectedTimeHelpers::SetNewProtectedTime<OrvaneProtectedTime>();
    RunSeconds(2);
    EXPECT_EQ(clock->UtcNow().ToUnixSeconds(), trusted);
}

}  // namespace
}  // namespace Tandwick
