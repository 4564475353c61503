/*
 * Runs the embedded platform services as the game would and checks their replies. The fixture
 * finishes each asynchronous call and unpacks either its data or its error code, so a test reads
 * as a sequence of plain calls. Tests then switch players, relaunch, change stored blobs behind
 * the session's back or move the date, and look at what the next call reports. Most of the calls
 * need a logged-in player, hence the login at the start.
 */
#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"

#include <sys/resource.h>

#include <csignal>

#include "Engine/Data/Files.h"
#include "Platform/Analytics/AnalyticsLog.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

using namespace Orvane;
using testing::HasSubstr;

// The helpers that unpack data call value(), which throws when a reply carries an error, so an
// unexpected failure ends the test there. Calls that are meant to fail go through ErrorOf().
class EmbeddedPlatformTest : public GameTest {
protected:
    static EmbeddedPlatform& Platform() { return EmbeddedPlatform::Get(); }

    std::string LogIn() { return Finish(Platform().RequestPlayerAccess()).data.value(); }

    static std::string Add(std::string_view handle, ProfileStore::Kind kind = ProfileStore::Kind::Local) {
        return Platform().profiles().Add(handle, kind).playerId;
    }

    // Submits straight to the board store under the rival's id, because the service submits for
    // the current player.
    static std::string AddRival(std::string_view handle, int score) {
        std::string id = Add(handle, ProfileStore::Kind::Rival);
        Platform().boards().Submit(id, {"STAT", score}, DateTime::UtcNow());
        return id;
    }

    template <class T>
    int ErrorOf(Task<Reply<T>> call) {
        // A reply without an error yields the code of a default Error, which Resolve() and
        // Submit() expect to be 0.
        return Finish(std::move(call)).error.value_or(Error()).code;
    }

    BlobResult Write(Bytes blob) { return Finish(Platform().WritePlayerBlob("save", std::move(blob))).data.value(); }
    BlobResult Read() { return Finish(Platform().ReadPlayerBlob("save")).data.value(); }
    void Resolve(ConflictResolution how) { EXPECT_EQ(ErrorOf(Platform().ResolveConflict("save", how)), 0); }
    void Submit(int score) { EXPECT_EQ(ErrorOf(Platform().SubmitStatRecordNow({"STAT", score})), 0); }

    /// Each row as "position/rank handle score".
    std::string Top(std::string board, int rows = 100, Period period = Period::Current) {
        const auto reply = Finish(Platform().GetTopLeaderboardEntries(std::move(board), rows, period));
        std::string text;
        for (const BoardEntry& entry : reply.data.value()) {
            text += fmt::format("{}/{} {} {}; ", entry.position, entry.rank, entry.profile.handle, entry.score);
        }
        return text;
    }
};

TEST_F(EmbeddedPlatformTest, MakesOneProfileAndRemembersWhoPlayedLast) {
    // Nobody has logged in yet, so the request is answered with an error and not with an empty
    // list.
    EXPECT_EQ(ErrorOf(Platform().GetFriends()), ErrorCode::kPlayerNotSelected);
    const std::string first = LogIn();
    EXPECT_EQ(LogIn(), first);
    EXPECT_EQ(Platform().profiles().LocalProfiles().size(), 1u);

    std::vector<AccessChangeType> changes;
    const auto onChange =
        Platform().OnPlayerAccessChanged.Connect([&](auto& change) { changes.push_back(change.type); });
    const std::string second = Add(" Ada ");
    Platform().SwitchPlayer(second);
    Finish(Platform().SetPreferredLanguage("de"));
    // An empty id signs the player out. The language has to be set before this, while Ada is still
    // the current player.
    Platform().SwitchPlayer("");
    EXPECT_THAT(changes, testing::ElementsAre(AccessChangeType::PlayerSwitched, AccessChangeType::AccessLost));

    Relaunch();
    LogIn();
    // The login takes up the player who was last active, although she was signed out before the
    // relaunch, and her handle has lost its outer spaces.
    EXPECT_EQ(Platform().GetCurrentProfile().data, (Profile{second, "Ada", "de"}));
}

TEST_F(EmbeddedPlatformTest, HandlesAreShortAndUnique) {
    using enum ProfileStore::HandleProblem;
    const std::string ada = Add("Ada");
    const ProfileStore& profiles = Platform().profiles();

    EXPECT_EQ(profiles.CheckHandle("  "), Empty);
    EXPECT_EQ(profiles.CheckHandle("ADA "), Taken);
    // Passing a player's own id leaves that player out of the search for duplicates, so a handle
    // may change its case.
    EXPECT_EQ(profiles.CheckHandle("ADA", ada), None);
    // Length is counted in characters: an é takes two bytes in UTF-8, so a count of bytes would
    // refuse this handle.
    EXPECT_EQ(profiles.CheckHandle("éééééééééééééééé"), None);
    EXPECT_EQ(profiles.CheckHandle("seventeen letters"), TooLong);
    EXPECT_THROW(Add("ada"), std::invalid_argument);
}

TEST_F(EmbeddedPlatformTest, RepliesComeLaterAndOnlyToThePlayerWhoAsked) {
    const std::string first = LogIn();
    auto write = Platform().WritePlayerBlob("save", {1});
    EXPECT_FALSE(write.IsDone());

    Platform().SwitchPlayer(Add("Ada"));

    // Just the reply is lost. The write itself reaches the slot of the player who asked, as the
    // last read shows.
    EXPECT_EQ(ErrorOf(std::move(write)), ErrorCode::kInterruptedByPlayerSwitch);
    EXPECT_FALSE(Read().blob);
    Platform().SwitchPlayer(first);
    EXPECT_EQ(Read().blob, Bytes{1});
}

TEST_F(EmbeddedPlatformTest, AScriptedFailureChangesNothingAndPasses) {
    LogIn();
    // The count of 1 uses the failure up on the next blob call, so the read below gets through and
    // finds that nothing was stored.
    ServiceConditions::Get().Fail(PlatformService::Blobs, ErrorCode::kNetwork, 1);

    EXPECT_EQ(ErrorOf(Platform().WritePlayerBlob("save", {1})), ErrorCode::kNetwork);

    EXPECT_FALSE(Read().blob);
}

TEST_F(EmbeddedPlatformTest, AnUnreadCopyIsNeverOverwrittenWithoutAResolution) {
    LogIn();
    EXPECT_FALSE(Write({1}).conflict);
    // The session knows the copy it wrote itself, so writing over it raises no conflict. A
    // relaunch forgets that, and the next write meets a copy this session has not read.
    EXPECT_FALSE(Write({2}).conflict);
    Relaunch();
    const BlobStore::Slot slot{LogIn(), "save"};

    const BlobConflict conflict = Write({3}).conflict.value();
    EXPECT_EQ(conflict.local, Bytes{3});
    EXPECT_EQ(conflict.remote, Bytes{2});
    // A conflict stays open until it is resolved, so reading reports it as well.
    EXPECT_TRUE(Read().conflict);
    Resolve(ConflictResolution::KeepRemote);
    EXPECT_EQ(Read().blob, Bytes{2});

    Platform().blobs().ChangeElsewhere(slot, Bytes{4});
    EXPECT_TRUE(Finish(Platform().DeletePlayerBlob("save")).data->conflict);
    // The conflict was reported against {4}, and the remote copy changes again before it is
    // resolved. Keeping the local side settles nothing about {5}, so the next write has to report
    // a new conflict.
    Platform().blobs().ChangeElsewhere(slot, Bytes{5});
    Resolve(ConflictResolution::KeepLocal);
    EXPECT_EQ(Write({6}).conflict.value().remote, Bytes{5});
    Resolve(ConflictResolution::KeepLocal);
    EXPECT_EQ(Read().blob, Bytes{6});

    EXPECT_FALSE(Finish(Platform().DeletePlayerBlob("save")).data->conflict);
    EXPECT_FALSE(Read().blob);
}

// The blob is written while the reply travels, and the reply waits for it.
TEST_F(EmbeddedPlatformTest, ABlobThatTheDiskHasNoRoomForIsAnErrorAndNoConflictLater) {
    LogIn();
    EXPECT_FALSE(Write({1}).conflict);
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // A soft limit of 0 makes file growth fail. The hard limit stays as it was, because an
    // unprivileged process could not raise it again.
    const rlimit noRoom{0, usual.rlim_max};
    // By default this signal ends the process; when it is ignored, the write returns an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &noRoom);
    const int error = ErrorOf(Platform().WritePlayerBlob("save", Bytes(200'000, 7)));
    // Lifted before anything is checked, since the calls below have to write files again.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(error, ErrorCode::kDiskAccess);
    EXPECT_EQ(Read().blob, Bytes{1});
    // The failed write leaves the session's knowledge of the stored {1} intact, so this is an
    // ordinary overwrite.
    EXPECT_FALSE(Write({2}).conflict);
    EXPECT_EQ(Platform().blobs().ReadElsewhere({Platform().playerId(), "save"}), Bytes{2});
}

TEST_F(EmbeddedPlatformTest, ABoardHoldsEachPlayersSignedMaximum) {
    LogIn();
    // A stat is known once a board uses it, and no board is defined yet.
    EXPECT_EQ(ErrorOf(Platform().SubmitStatRecordNow({"STAT", 1})), ErrorCode::kStatNameNotFound);
    EXPECT_EQ(ErrorOf(Platform().GetLeaderboardInfo("DAY", Period::Current)), ErrorCode::kLeaderboardNotFound);
    Platform().DefineBoard({"DAY", "STAT"});

    Submit(-9);
    // The lower score does not replace -9, and -9 itself counts, so a best score does not start
    // from 0.
    Submit(-20);
    AddRival("Ada", 0);
    AddRival("Bo", -1);
    EXPECT_EQ(Top("DAY"), "1/1 Ada 0; 2/2 Bo -1; 3/3 Player 1 -9; ");

    Submit(0);
    // Equal scores share rank 1 but keep separate positions. The limit of 2 hides Bo, whom the
    // entry count of 3 below still includes.
    EXPECT_EQ(Top("DAY", 2), "1/1 Ada 0; 2/1 Player 1 0; ");
    EXPECT_EQ(Finish(Platform().GetPlayerLeaderboardEntry("DAY", Period::Current)).data->position, 2);
    EXPECT_EQ(Finish(Platform().GetLeaderboardInfo("DAY", Period::Current)).data, 3);
}

TEST_F(EmbeddedPlatformTest, PeriodsTurnAtTwoAndPreviousIsExactlyOneBack) {
    LogIn();
    const struct {
        BoardSchedule schedule;
        DateTime turn;
    } cases[] = {{BoardSchedule::Daily(), DateTime(2026, 12, 27, 2)},
                 {BoardSchedule::WeeklyFromMonday(), DateTime(2027, 2, 1, 2)},
                 {{DateTime(2030, 1, 4), 3}, DateTime(2030, 1, 1, 2)}};
    for (const auto& [schedule, turn] : cases) {
        Platform().DefineBoard({"BOARD", "STAT", schedule});
        // Submits at the very first moment of the period; the next check stands one second before
        // its end.
        SetDate(turn.AddDays(-schedule.days));
        Submit(5);
        SetDate(turn.AddSeconds(-1));
        EXPECT_EQ(Top("BOARD"), "1/1 Player 1 5; ");

        SetDate(turn);
        EXPECT_EQ(Top("BOARD"), "");
        EXPECT_EQ(Top("BOARD", 100, Period::Previous), "1/1 Player 1 5; ");

        // One period further on, the score lies two periods back, and "previous" must not reach
        // it.
        SetDate(turn.AddDays(schedule.days));
        EXPECT_EQ(Finish(Platform().GetLeaderboardInfo("BOARD", Period::Previous)).data, 0);
        EXPECT_EQ(ErrorOf(Platform().GetPlayerLeaderboardEntry("BOARD", Period::Previous)), -4003);
    }
}

TEST_F(EmbeddedPlatformTest, FriendsBoardsFilterBeforeTheyLimit) {
    const std::string me = LogIn();
    Platform().DefineBoard({"DAY", "STAT"});
    Platform().DefineBoard({.name = "QUEST", .statName = "STAT", .friendsOnly = true});
    AddRival("Stranger", 9);
    const std::string ada = AddRival("Ada", 2);
    Submit(1);
    int added = 0;
    const auto onAdded = Platform().OnFriendAdded.Connect([&] { ++added; });

    // The repeated request changes nothing and nobody becomes a friend of themselves, so one event
    // comes from three calls.
    for (const std::string& id : {ada, ada, me}) {
        Platform().SetFriend(me, id, true);
    }

    EXPECT_EQ(added, 1);
    EXPECT_TRUE(Platform().profiles().AreFriends(ada, me));
    // Limiting first would keep Stranger 9 and Ada 2 and then show Ada alone.
    EXPECT_EQ(Top("DAY_FRIENDS", 2), "1/1 Ada 2; 2/2 Player 1 1; ");
    Platform().SetFriend(me, ada, false);
    EXPECT_EQ(Top("QUEST"), "1/1 Player 1 1; ");
    EXPECT_TRUE(Platform().profiles().FriendsOf(ada).empty());
}

TEST_F(EmbeddedPlatformTest, ReportsGoToFilesOfBoundedSize) {
    AnalyticsLog analytics;
    analytics.RecordEvent({"tooEarly"});
    analytics.StartDataCollection();
    analytics.RecordEvent({"won", {{"stars", 3}, {"level", "a\nb"}}});
    Platform().LogEvent({TelemetryEventType::NewGameStart});

    // The whole file parses as one document, so the event from before the start was dropped and
    // the line break in "a\nb" was escaped.
    const JsonDocument onlyLine(ReadFile(DataFolder() / "analytics.jsonl"), JsonStyle::Stored);
    EXPECT_EQ(onlyLine.Root().At("parameters").At("level").String(), "a\nb");
    EXPECT_THAT(ReadFile(DataFolder() / "telemetry.jsonl"), HasSubstr(R"("event":"NewGameStart")"));

    JsonLinesFile small("small.jsonl", 200);
    for (int line = 0; line < 50; ++line) {
        small.Append([&](JsonWriter& json) { json.Write("line", line); });
    }
    // Fifty lines take at least 590 bytes. A full file moves to ".1" and replaces the one there,
    // so at most 2 * 200 bytes remain and the oldest lines are gone.
    const std::string kept = ReadFile(DataFolder() / "small.jsonl.1") + ReadFile(DataFolder() / "small.jsonl");
    EXPECT_LE(kept.size(), 400u);
    EXPECT_THAT(kept, testing::EndsWith("\"line\":49}\n"));
}

}  // namespace
}  // namespace Tandwick
