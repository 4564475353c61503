// Stored data damaged by hand, by another program or by another device costs no more than the damaged part: a bad
// member falls back to its default, a player's record that cannot be read at all costs only that player, and a
// database of another shape is set aside like one that is no database at all.

#include "Engine/Core/Log.h"
#include "Engine/Data/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/Sqlite.h"
#include "Game/GameProgress/AllPlayersProgress.h"
#include "Game/GameProgress/GameOptions.h"
#include "Modules/Storage/IStorage.h"
#include "Modules/Storage/PersistentStorage.h"
#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

using testing::HasSubstr;

// The tests edit the stored text directly, so these keys have to equal those the storage uses. The
// hash, the previous text and the backups lie under the same key with a suffix.
const std::string kProgressKey = "Game.AllPlayersProgress_storage_$^";
const std::string kOptionsKey = "Game.AllGameOptions_storage_$^";

// Tests here follow one path: fill the progress through the storage, commit it, wait, edit the
// text in Preferences, relaunch, and see what the game reads. Expectations about the log come from
// the launch that met the damage.
class DamagedStoreTest : public GameTest {
protected:
    static IStorage& Storage() { return Services::Get<IStorage>(); }
    // Asks the storage anew at each use, so that no test holds a reference across Relaunch().
    static AllPlayersProgress& Everyone() { return Storage().GetRef<AllPlayersProgress>(); }

    /// Two players, as the game stores them, with `member` added to the second one's record.
    /// With `hashed`, the text's hash is stored as well, as if the game had written the member itself.
    void StoreTwoPlayers(std::string_view member, bool hashed = false) {
        GameProgress& first = Everyone().GetPlayerProgress("player-1");
        first.tutorialLevelsCompleted = GameProgress::kAllLevelsCompleted;
        first.GetLevelProgress(DateTime(2025, 5, 1)).OnLevelStarted();
        Everyone().GetPlayerProgress("player-2").candySkinName = "Toffee";
        Storage().Commit(Everyone());
        // Commits finish in the background; without the wait the text read next might not hold
        // them yet.
        Storage().WaitForCommits();
        std::string text = Preferences::GetString(kProgressKey);
        const std::string candy = R"("candySkinName":"Toffee")";
        const std::size_t at = text.find(candy);
        // Cuts the key out of the member, colon included: from "leagueLevel":"seven" it takes
        // "leagueLevel": with its quotes.
        RemoveMember(text, at, member.substr(0, member.find(':') + 1));
        // The skin name occurs in the second record alone, so it marks the place. The result reads
        // "candySkinName":"Toffee","leagueLevel":"seven".
        text.replace(at, candy.size(), fmt::format("{},{}", candy, member));
        Preferences::SetString(kProgressKey, text);
        // Without this the stored hash still belongs to the text before the edit, and the next
        // launch sees that the two do not match.
        if (hashed) {
            Preferences::SetString(kProgressKey + "_!#$^&*()_hash", HashOfStoredText(text));
        }
        Preferences::Save();
        Relaunch();
    }

    /// Takes out the member that the text has after `from` under that key, so that the damaged one is not overruled.
    static void RemoveMember(std::string& text, std::size_t from, std::string_view key) {
        const std::size_t start = text.find(fmt::format(",{}", key), from);
        if (start == std::string::npos) {
            return;
        }
        // Steps over the comma and the key, so the scan starts at the first character of the
        // value.
        std::size_t end = start + key.size() + 1;
        for (int depth = 0; end < text.size(); ++end) {
            const char character = text[end];
            // Jumps to the closing quote, so that brackets and commas inside a string are not
            // counted. The values must not contain escaped quotes.
            if (character == '"') {
                end = text.find('"', end + 1);
                continue;
            }
            depth += (character == '{' || character == '[') - (character == '}' || character == ']');
            // A negative depth means the bracket that closes the record itself, which must stay; a
            // comma at depth 0 starts the next member.
            if (depth < 0 || (depth == 0 && character == ',')) {
                break;
            }
        }
        text.erase(start, end - start);
    }

    void ExpectFirstPlayerWhole() {
        const GameProgress& first = Everyone().GetPlayerProgress("player-1");
        EXPECT_EQ(first.tutorialLevelsCompleted, GameProgress::kAllLevelsCompleted);
        EXPECT_EQ(first.levels.size(), 1);
    }
};

TEST_F(DamagedStoreTest, AMemberThatDoesNotFitFallsBackAloneAndIsNamed) {
    // Balanced brackets, so the text around them stays well-formed and the damage is confined to
    // one member.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // The numbers lie beyond a 32-bit int, the first by exactly one, and the bytes \xff\xfe occur
    // in no UTF-8 text. In the case with "quest", the badges beside it are fine, yet eventData
    // falls back as a whole.
    const std::pair<std::string, std::string> cases[] = {
        {R"("leagueLevel":"seven")", "leagueLevel"},
        {R"("leagueLevel":2147483648)", "leagueLevel"},
        {R"("leagueLevel":1e300)", "leagueLevel"},
        {R"("completedLeagueSeasons":)" + deep, "completedLeagueSeasons"},
        {"\"ropeSkinName\":\"Twine\xff\xfe\"", "ropeSkinName"},
        {R"("eventData":{"eventBadges":{"first":{}},"quest":[1]})", "eventData"},
        {R"("eventData":[1])", "eventData"},
    };
    for (const auto& [member, path] : cases) {
        SCOPED_TRACE(member.substr(0, 60));
        StoreTwoPlayers(member);
        ExpectFirstPlayerWhole();
        // One set of checks serves every case: the damaged member has its default, and those that
        // were not touched in this round have it anyway.
        const GameProgress& second = Everyone().GetPlayerProgress("player-2");
        EXPECT_EQ(second.candySkinName, "Toffee");
        EXPECT_EQ(second.leagueLevel, 0);
        EXPECT_TRUE(second.completedLeagueSeasons.empty());
        EXPECT_EQ(second.ropeSkinName, "");
        EXPECT_FALSE(second.eventData.HasEventBadges());
        EXPECT_GE(CountLogged("/levels/player-2/" + path), 1);
        // StoreTwoPlayers() left the old hash in place here, so each edit is also reported as
        // tampering.
        EXPECT_TRUE(Logged("Game progress has been hacked!? ALARM"));
        // Clears the progress, so that the next case does not build on the record repaired in this
        // one.
        Storage().ResetAll();
    }
}

// A launch reads only the player who logs in from a text that its hash shows to be as the game wrote it: the others
// stay as they were stored, commits and all, until they are asked for, and only then is what cannot be read of them
// dropped, named and kept.
TEST_F(DamagedStoreTest, OtherPlayersAreReadOnlyWhenAskedFor) {
    // A level has to be an object, so the 7 cannot be read; the matching hash keeps the launch
    // from looking at it.
    StoreTwoPlayers(R"("levels":{"2025_05_02":7})", true);
    ExpectFirstPlayerWhole();
    Everyone().GetPlayerProgress("player-1").aboutShown = true;
    // Writes the first player's change together with the second one's text, which is carried over
    // unparsed: nothing is logged, and the 7 is still there.
    Storage().Commit(Everyone());
    Storage().WaitForCommits();
    EXPECT_FALSE(Logged("/levels/player-2/"));
    EXPECT_THAT(Preferences::GetString(kProgressKey), HasSubstr(R"("2025_05_02":7)"));

    // Asking for the player is what parses the record. The rest of it survives, and the part that
    // was dropped goes to a backup as its raw text.
    EXPECT_EQ(Everyone().GetPlayerProgress("player-2").candySkinName, "Toffee");
    EXPECT_TRUE(Logged("/levels/player-2/levels/2025_05_02"));
    EXPECT_EQ(Preferences::GetString(kProgressKey + "_backup_1"), "7");
    Storage().Commit(Everyone());
    Storage().WaitForCommits();
    EXPECT_THAT(Preferences::GetString(kProgressKey), testing::Not(HasSubstr("2025_05_02")));
}

// A text of a megabyte or more is hashed beside the walk over its players, and the hash still decides how it is read:
// in parts when it matches, whole and as edited when it does not.
TEST_F(DamagedStoreTest, ALongTextIsReadInPartsOnlyWhenItsHashMatches) {
    // The skin name of 1 << 21 characters alone brings the text to two megabytes, well over the
    // size at which hashing moves beside the walk.
    const std::string member =
        fmt::format(R"("levels":{{"2025_05_02":7}},"ropeSkinName":"{}")", std::string(1 << 21, 'x'));
    for (const bool hashed : {true, false}) {
        SCOPED_TRACE(hashed);
        StoreTwoPlayers(member, hashed);
        ExpectFirstPlayerWhole();
        // Has to come before the second player is asked for below, since that would read the
        // record and log the bad level in the hashed case too.
        EXPECT_EQ(Logged("/levels/player-2/levels/2025_05_02"), !hashed);
        EXPECT_EQ(Logged("Game progress has been hacked!? ALARM"), !hashed);
        EXPECT_EQ(Everyone().GetPlayerProgress("player-2").candySkinName, "Toffee");
        Storage().ResetAll();
    }
}

TEST_F(DamagedStoreTest, APlayerThatCannotBeReadAtAllCostsOnlyThatPlayerAndIsKept) {
    std::vector<std::string> kept;
    for (const char* damaged : {"7", R"(["a list"])"}) {
        Everyone().GetPlayerProgress("player-1").tutorialLevelsCompleted = GameProgress::kAllLevelsCompleted;
        Everyone().GetPlayerProgress("player-1").GetLevelProgress(DateTime(2025, 5, 1)).OnLevelStarted();
        Storage().Commit(Everyone());
        Storage().WaitForCommits();
        std::string text = Preferences::GetString(kProgressKey);
        // The last two characters close "levels" and the whole document, so the new player goes in
        // before them: {"levels":{"player-1":{...},"player-2":7}}.
        text.insert(text.size() - 2, fmt::format(R"(,"player-2":{})", damaged));
        Preferences::SetString(kProgressKey, text);
        Relaunch();

        ExpectFirstPlayerWhole();
        EXPECT_FALSE(Everyone().AllProgress().contains("player-2"));
        // Backups are numbered and outlive the next round: after the second one, "7" is still
        // number 1 and the list is number 2.
        kept.push_back(damaged);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(Preferences::GetString(fmt::format("{}_backup_{}", kProgressKey, i + 1)), kept[i]);
        }
    }
}

// A flipped byte is found wherever it lands, for no byte above 0x7f stands alone in UTF-8, and JSON has no other.
TEST_F(DamagedStoreTest, AFlippedByteAnywhereCostsNoPlayerMoreThanTheLastCommit) {
    const DateTime firstDay(2025, 5, 1);
    const DateTime secondDay(2025, 5, 2);
    const auto win = [&](const std::string& playerId, DateTime day, int stars) {
        Everyone().GetPlayerProgress(playerId).GetLevelProgress(day).OnLevelCompleted(
            {.newStarsCollected = stars, .newStarsTotal = 10, .isDaily = true, .collectedStarsThisTry = stars});
    };
    Everyone().GetPlayerProgress("player-1").tutorialLevelsCompleted = GameProgress::kAllLevelsCompleted;
    Everyone().GetPlayerProgress("player-2").candySkinName = "Toffee";
    // Only the first day is in the first commit, so the previous text and the newest differ by the
    // second day. Stars on that day tell which of the two a player was read from.
    win("player-1", firstDay, 7);
    win("player-2", firstDay, 4);
    Storage().Commit(Everyone());
    win("player-1", secondDay, 10);
    win("player-2", secondDay, 9);
    Storage().Commit(Everyone());
    Storage().WaitForCommits();
    const std::string newest = Preferences::GetString(kProgressKey);
    const std::string previous = Preferences::GetString(kProgressKey + "_previous");
    // With no previous text there would be nothing to fall back on, and the loop would test
    // something else.
    ASSERT_FALSE(previous.empty());

    const auto starsOn = [&](const std::string& playerId, DateTime day) {
        const LevelRecord* level = Everyone().GetPlayerProgress(playerId).TryGetLevelProgress(day);
        return level ? level->daily.starsCollected : 0;
    };
    const std::size_t firstPart = newest.find(R"("player-1":)");
    const std::size_t secondPart = newest.find(R"(,"player-2":)");
    // Rounding up gives at most 97 positions spread over the whole text, and a step of at least 1
    // however short it is. Each position costs a relaunch, so not every byte is tried.
    const std::size_t step = newest.size() / 97 + 1;
    for (std::size_t at = 0; at < newest.size(); at += step) {
        SCOPED_TRACE(fmt::format("byte {} of {}: '{}'", at, newest.size(), newest.substr(at, 12)));
        std::string damaged = newest;
        // Inverting the bits of an ASCII character gives a byte above 0x7f: '{' is 0x7b and
        // becomes 0x84.
        damaged[at] = static_cast<char>(damaged[at] ^ 0xff);
        Preferences::SetString(kProgressKey, damaged);
        // Both texts are put back for every position, so what an earlier round stored does not
        // count in this one.
        Preferences::SetString(kProgressKey + "_previous", previous);
        Preferences::Save();
        Relaunch();

        EXPECT_EQ(Everyone().GetPlayerProgress("player-1").tutorialLevelsCompleted, GameProgress::kAllLevelsCompleted);
        EXPECT_EQ(Everyone().GetPlayerProgress("player-2").candySkinName, "Toffee");
        EXPECT_EQ(starsOn("player-1", firstDay), 7);
        EXPECT_EQ(starsOn("player-2", firstDay), 4);
        // A player whose own part is whole keeps the last commit too.
        EXPECT_EQ(starsOn("player-1", secondDay), at < firstPart || at >= secondPart ? 10 : 0);
        // The comma at secondPart and the two closing braces at the end belong to neither player,
        // so damage there costs nobody the second day. Inside a player's own part the record comes
        // from the previous text, which has no second day, hence 0.
        EXPECT_EQ(starsOn("player-2", secondDay), at <= secondPart || at >= newest.size() - 2 ? 9 : 0);
    }
}

TEST_F(DamagedStoreTest, AStoredNumberOutOfItsRangeIsHeldToItWithOneWarningNamingIt) {
    // The members are well-formed but out of range, unlike those that fall back to a default: -7
    // becomes 0, a league level of 12 becomes 7, and 12 stars in total become 10. The 2 years
    // unlocked are within range and stay.
    Preferences::SetString(kProgressKey, R"({"levels":{"player-1":{"leagueLevel":-7,"tutorialLevelsCompleted":-3,)"
                                         R"("anniversaryYearsUnlocked":2,"anniversaryYearsPresented":-5,"levels":{)"
                                         R"("2025_05_01":{"daily":{"completed":true,"starsTotal":12,)"
                                         R"("starsCollected":2147483647},"attemptsTotal":1,"successfulAttempts":3}}},)"
                                         R"("player-2":{"leagueLevel":12}}})");
    Preferences::Save();
    Relaunch();

    const GameProgress& first = Everyone().GetPlayerProgress("player-1");
    EXPECT_EQ(first.leagueLevel, 0);
    EXPECT_EQ(first.tutorialLevelsCompleted, 0);
    EXPECT_EQ(first.anniversaryYearsPresented, 0);
    const LevelRecord& level = first.levels.at("2025_05_01");
    EXPECT_EQ(level.daily.starsTotal, 10);
    // Held to the total after that has been corrected to 10, not to the 12 in the text.
    EXPECT_EQ(level.daily.starsCollected, 10);
    EXPECT_EQ(level.attemptsTotal, 3) << "a level is started as often as it is won, at least";
    EXPECT_EQ(Everyone().GetPlayerProgress("player-2").leagueLevel, 7);
    for (const char* path :
         {"/levels/player-1/leagueLevel", "/levels/player-1/tutorialLevelsCompleted",
          "/levels/player-1/anniversaryYearsPresented", "/levels/player-1/levels/2025_05_01/daily/starsTotal",
          "/levels/player-1/levels/2025_05_01/daily/starsCollected", "/levels/player-1/levels/2025_05_01/attemptsTotal",
          "/levels/player-2/leagueLevel"}) {
        // The colon and space end the path, so a longer path that starts the same way is not
        // counted.
        EXPECT_EQ(CountLogged(fmt::format("{}: ", path)), 1) << path;
    }
}

TEST_F(DamagedStoreTest, OptionsOfOnePlayerDoNotCostTheOthers) {
    Storage().GetRef<AllGameOptions>().GetGameOptions("player-1").SetMusicVolume(0.25f);
    Storage().Commit(Storage().GetRef<AllGameOptions>());
    Storage().WaitForCommits();
    std::string text = Preferences::GetString(kOptionsKey);
    // Goes in before the two closing braces, as with the progress. One member is good and one is
    // not, which shows that they are judged separately.
    text.insert(text.size() - 2, R"(,"player-2":{"hapticsDisabled":true,"soundVolumeReversed":"loud"})");
    Preferences::SetString(kOptionsKey, text);
    Relaunch();

    auto& options = Storage().GetRef<AllGameOptions>();
    EXPECT_FLOAT_EQ(options.GetGameOptions("player-1").musicVolume(), 0.25f);
    EXPECT_TRUE(options.GetGameOptions("player-2").hapticsDisabled);
    // The unreadable member has its default, which gives full volume.
    EXPECT_FLOAT_EQ(options.GetGameOptions("player-2").soundVolume(), 1.0f);
    EXPECT_TRUE(Logged("/options/player-2/soundVolumeReversed"));
}

/// A runtime on a folder, which the test fills before the game opens it.
class DatabaseLaunch {
public:
    explicit DatabaseLaunch(const std::filesystem::path& folder) : m_runtime({.dataFolder = folder}) {}

    // Members are built in this order and destroyed in reverse: the list exists before the
    // callback can fill it, and the callback is connected before the runtime starts and until it
    // has stopped, so errors from both ends are caught.
    std::vector<std::string> errors;

private:
    Subscription m_logging = Log::OnWrite().Connect([this](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    Runtime m_runtime;
};

// The database is closed again on return, so the game finds a finished file that nobody holds
// open.
void MakeDatabase(const std::filesystem::path& file, const char* sql) {
    Sqlite::Database database(file, sql);
}

TEST(DamagedDatabaseTest, AFileOfAnotherShapeIsSetAsideWithOneMessageNamingIt) {
    struct Case {
        const char* file;
        const char* sql;
        // The call that makes the game open this file; a launch alone is not relied on to do so.
        std::function<void()> open;
    };
    // All three are valid SQLite databases. The first and the last have other columns than the
    // game uses, the second has its value stored as a blob.
    const Case cases[] = {
        {"preferences.db", "CREATE TABLE IF NOT EXISTS preferences (name TEXT PRIMARY KEY, data)",
         [] { Preferences::Open(); }},
        {"preferences.db",
         "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value);"
         "REPLACE INTO preferences VALUES ('Game.AllPlayersProgress_storage_$^', x'7b7d')",
         [] { Preferences::Open(); }},
        {"orvane.db", "CREATE TABLE IF NOT EXISTS profiles (id TEXT PRIMARY KEY, name TEXT)",
         [] { Orvane::EmbeddedPlatform::Get().DefaultProfile(); }},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.sql);
        const TemporaryFolder folder;
        MakeDatabase(folder.Path() / damaged.file, damaged.sql);
        {
            // The block ends the first runtime before another one opens the same folder.
            DatabaseLaunch game(folder.Path());
            EXPECT_NO_THROW(damaged.open());
            // Stops the test on a wrong count, because the next line reads the first element.
            ASSERT_THAT(game.errors, testing::SizeIs(1));
            EXPECT_THAT(game.errors[0], HasSubstr(damaged.file));
            // Preferences have to work whichever of the two databases was damaged.
            Preferences::SetString("after", "works");
            Preferences::Save();
        }
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / fmt::format("{}.damaged-1", damaged.file)));
        // The second launch meets the replacement, which has to hold what was written and raise no
        // new error.
        const DatabaseLaunch again(folder.Path());
        EXPECT_EQ(Preferences::GetString("after"), "works");
        EXPECT_THAT(again.errors, testing::IsEmpty());
    }
}

// Setting a damaged file aside takes two renames, and a kill may come between them, in the order of this version or
// in that of an earlier one. The next start ends the job, and keeps the log with the file it belongs to.
TEST(DamagedDatabaseTest, AKillWhileADamagedFileIsSetAsideLosesNeitherFileNorLog) {
    namespace fs = std::filesystem;
    // The first pair was interrupted after the database had been renamed, the second after its log
    // had been.
    const std::vector<std::string> halfDone[] = {
        {"preferences.db.damaged-1", "preferences.db-wal"},
        {"preferences.db", "preferences.db.damaged-1-wal"},
    };
    for (const std::vector<std::string>& files : halfDone) {
        SCOPED_TRACE(files[0]);
        const TemporaryFolder folder;
        WriteFile(folder.Path() / files[0], "no database");
        WriteFile(folder.Path() / files[1], "its log");
        {
            DatabaseLaunch game(folder.Path());
            // The first use of Preferences opens the database and so finishes the interrupted
            // move.
            Preferences::SetString("after", "works");
            Preferences::Save();
            EXPECT_THAT(game.errors, testing::SizeIs(1));
        }
        EXPECT_EQ(ReadFile(folder.Path() / "preferences.db.damaged-1"), "no database");
        EXPECT_EQ(ReadFile(folder.Path() / "preferences.db.damaged-1-wal"), "its log");
        // The leftover keeps its number 1. Starting a new number would part the database from its
        // log.
        EXPECT_FALSE(fs::exists(folder.Path() / "preferences.db.damaged-2"));
        const DatabaseLaunch again(folder.Path());
        EXPECT_EQ(Preferences::GetString("after"), "works");
        EXPECT_THAT(again.errors, testing::IsEmpty());
    }
}

TEST(DamagedDatabaseTest, ADamagedFileIsSetAsideWithItsLog) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "preferences.db", "no database");
    // SQLite looks for a log by the name of its database, so one left behind would be taken for
    // that of the new preferences.db.
    WriteFile(folder.Path() / "preferences.db-wal", "its log");
    {
        DatabaseLaunch game(folder.Path());
        Preferences::Open();
    }
    EXPECT_EQ(ReadFile(folder.Path() / "preferences.db.damaged-1"), "no database");
    EXPECT_EQ(ReadFile(folder.Path() / "preferences.db.damaged-1-wal"), "its log");
}

TEST(DamagedDatabaseTest, AValueOfAnotherKindThanAskedForIsNamed) {
    const TemporaryFolder folder;
    const DatabaseLaunch game(folder.Path());
    std::vector<std::string> warnings;
    const Subscription logging = Log::OnWrite().Connect([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) {
            warnings.emplace_back(line);
        }
    });
    // The value exists but is an integer, so reading it as text gives the caller's default, and a
    // warning names both the file and the key.
    Preferences::SetInt("twkd_migration_after_initialization", 6);
    EXPECT_EQ(Preferences::GetString("twkd_migration_after_initialization", "none"), "none");
    ASSERT_THAT(warnings, testing::SizeIs(1));
    EXPECT_THAT(warnings[0], HasSubstr("preferences.db"));
    EXPECT_THAT(warnings[0], HasSubstr("twkd_migration_after_initialization"));
}

}  // namespace
}  // namespace Tandwick
