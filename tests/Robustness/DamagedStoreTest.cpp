// Stored data damaged by hand, by another program or by another device costs no more than the damaged part: a bad
// member falls back to its default, a player's record that cannot be read at all costs only that player, and a
// database of another shape is set aside like one that is no database at all.

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/Sqlite.h"
#include "Game/GameProgress/AllPlayersProgress.h"
#include "Game/GameProgress/GameOptions.h"
#include "Modules/Storage/IStorage.h"
#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

using testing::HasSubstr;

const std::string kProgressKey = "Game.AllPlayersProgress_storage_$^";
const std::string kOptionsKey = "Game.AllGameOptions_storage_$^";

class DamagedStoreTest : public GameTest {
protected:
    static IStorage& Storage() { return Services::Get<IStorage>(); }
    static AllPlayersProgress& Everyone() { return Storage().GetRef<AllPlayersProgress>(); }

    /// Two players, as the game stores them, with `member` added to the second one's record.
    void StoreTwoPlayers(std::string_view member) {
        GameProgress& first = Everyone().GetPlayerProgress("player-1");
        first.tutorialLevelsCompleted = GameProgress::kAllLevelsCompleted;
        first.GetLevelProgress(DateTime(2025, 5, 1)).OnLevelStarted();
        Everyone().GetPlayerProgress("player-2").candySkinName = "Toffee";
        Storage().Commit(Everyone());
        Storage().WaitForCommits();
        std::string text = Preferences::GetString(kProgressKey);
        const std::string candy = R"("candySkinName":"Toffee")";
        const std::size_t at = text.find(candy);
        RemoveMember(text, at, member.substr(0, member.find(':') + 1));
        text.replace(at, candy.size(), fmt::format("{},{}", candy, member));
        Preferences::SetString(kProgressKey, text);
        Preferences::Save();
        Relaunch();
    }

    /// Takes out the member that the text has after `from` under that key, so that the damaged one is not overruled.
    static void RemoveMember(std::string& text, std::size_t from, std::string_view key) {
        const std::size_t start = text.find(fmt::format(",{}", key), from);
        if (start == std::string::npos) {
            return;
        }
        std::size_t end = start + key.size() + 1;
        for (int depth = 0; end < text.size(); ++end) {
            const char character = text[end];
            if (character == '"') {
                end = text.find('"', end + 1);
                continue;
            }
            depth += (character == '{' || character == '[') - (character == '}' || character == ']');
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
    const std::string deep = std::string(200, '[') + std::string(200, ']');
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
        const GameProgress& second = Everyone().GetPlayerProgress("player-2");
        EXPECT_EQ(second.candySkinName, "Toffee");
        EXPECT_EQ(second.leagueLevel, 0);
        EXPECT_TRUE(second.completedLeagueSeasons.empty());
        EXPECT_EQ(second.ropeSkinName, "");
        EXPECT_FALSE(second.eventData.HasEventBadges());
        EXPECT_GE(CountLogged("/levels/player-2/" + path), 1);
        EXPECT_TRUE(Logged("Game progress has been hacked!? ALARM"));
        Storage().ResetAll();
    }
}

// A launch reads only the player who logs in: the others stay as they were stored, commits and all, until they are
// asked for, and only then is what cannot be read of them dropped, named and kept.
TEST_F(DamagedStoreTest, OtherPlayersAreReadOnlyWhenAskedFor) {
    StoreTwoPlayers(R"("levels":{"2025_05_02":7})");
    ExpectFirstPlayerWhole();
    Everyone().GetPlayerProgress("player-1").aboutShown = true;
    Storage().Commit(Everyone());
    Storage().WaitForCommits();
    EXPECT_FALSE(Logged("/levels/player-2/"));
    EXPECT_THAT(Preferences::GetString(kProgressKey), HasSubstr(R"("2025_05_02":7)"));

    EXPECT_EQ(Everyone().GetPlayerProgress("player-2").candySkinName, "Toffee");
    EXPECT_TRUE(Logged("/levels/player-2/levels/2025_05_02"));
    EXPECT_EQ(Preferences::GetString(kProgressKey + "_backup_1"), "7");
    Storage().Commit(Everyone());
    Storage().WaitForCommits();
    EXPECT_THAT(Preferences::GetString(kProgressKey), testing::Not(HasSubstr("2025_05_02")));
}

TEST_F(DamagedStoreTest, APlayerThatCannotBeReadAtAllCostsOnlyThatPlayerAndIsKept) {
    std::vector<std::string> kept;
    for (const char* damaged : {"7", R"(["a list"])"}) {
        Everyone().GetPlayerProgress("player-1").tutorialLevelsCompleted = GameProgress::kAllLevelsCompleted;
        Everyone().GetPlayerProgress("player-1").GetLevelProgress(DateTime(2025, 5, 1)).OnLevelStarted();
        Storage().Commit(Everyone());
        Storage().WaitForCommits();
        std::string text = Preferences::GetString(kProgressKey);
        text.insert(text.size() - 2, fmt::format(R"(,"player-2":{})", damaged));
        Preferences::SetString(kProgressKey, text);
        Relaunch();

        ExpectFirstPlayerWhole();
        EXPECT_FALSE(Everyone().AllProgress().contains("player-2"));
        kept.push_back(damaged);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(Preferences::GetString(fmt::format("{}_backup_{}", kProgressKey, i + 1)), kept[i]);
        }
    }
}

TEST_F(DamagedStoreTest, OptionsOfOnePlayerDoNotCostTheOthers) {
    Storage().GetRef<AllGameOptions>().GetGameOptions("player-1").SetMusicVolume(0.25f);
    Storage().Commit(Storage().GetRef<AllGameOptions>());
    Storage().WaitForCommits();
    std::string text = Preferences::GetString(kOptionsKey);
    text.insert(text.size() - 2, R"(,"player-2":{"hapticsDisabled":true,"soundVolumeReversed":"loud"})");
    Preferences::SetString(kOptionsKey, text);
    Relaunch();

    auto& options = Storage().GetRef<AllGameOptions>();
    EXPECT_FLOAT_EQ(options.GetGameOptions("player-1").musicVolume(), 0.25f);
    EXPECT_TRUE(options.GetGameOptions("player-2").hapticsDisabled);
    EXPECT_FLOAT_EQ(options.GetGameOptions("player-2").soundVolume(), 1.0f);
    EXPECT_TRUE(Logged("/options/player-2/soundVolumeReversed"));
}

/// A runtime on a folder, which the test fills before the game opens it.
class DatabaseLaunch {
public:
    explicit DatabaseLaunch(const std::filesystem::path& folder) : m_runtime({.dataFolder = folder}) {}

    std::vector<std::string> errors;

private:
    Subscription m_logging = Log::OnWrite().Connect([this](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    Runtime m_runtime;
};

void MakeDatabase(const std::filesystem::path& file, const char* sql) {
    Sqlite::Database database(file, sql);
}

TEST(DamagedDatabaseTest, AFileOfAnotherShapeIsSetAsideWithOneMessageNamingIt) {
    struct Case {
        const char* file;
        const char* sql;
        std::function<void()> open;
    };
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
            DatabaseLaunch game(folder.Path());
            EXPECT_NO_THROW(damaged.open());
            ASSERT_THAT(game.errors, testing::SizeIs(1));
            EXPECT_THAT(game.errors[0], HasSubstr(damaged.file));
            Preferences::SetString("after", "works");
            Preferences::Save();
        }
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / fmt::format("{}.damaged-1", damaged.file)));
        const DatabaseLaunch again(folder.Path());
        EXPECT_EQ(Preferences::GetString("after"), "works");
        EXPECT_THAT(again.errors, testing::IsEmpty());
    }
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
    Preferences::SetInt("twkd_migration_after_initialization", 6);
    EXPECT_EQ(Preferences::GetString("twkd_migration_after_initialization", "none"), "none");
    ASSERT_THAT(warnings, testing::SizeIs(1));
    EXPECT_THAT(warnings[0], HasSubstr("preferences.db"));
    EXPECT_THAT(warnings[0], HasSubstr("twkd_migration_after_initialization"));
}

}  // namespace
}  // namespace Tandwick
