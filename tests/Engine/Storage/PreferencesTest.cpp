#include "Engine/Storage/Preferences.h"

#include <filesystem>

#include "Engine/Data/Files.h"
#include "Engine/Storage/DataFolderLock.h"
#include "Engine/Storage/Sqlite.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, KeepsEachKindOfValueBetweenRuns) {
    const std::string awkward("a'\";\0é", 7);
    Preferences::SetString("text", awkward);
    Preferences::SetString("digits", "12");
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 2.0f);
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    Preferences::DeleteKey("gone");

    Relaunch();

    EXPECT_EQ(Preferences::GetString("text"), awkward);
    EXPECT_EQ(Preferences::GetInt("digits", 7), 7);
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2.0f);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, SetsEveryDamagedFileAside) {
    for (const char* number : {"1", "2"}) {
        Relaunch();
        const std::string damage = std::string(500, 'x') + number;
        WriteFile(DataFolder() / "preferences.db", damage);

        EXPECT_FALSE(Preferences::HasKey("any"));

        EXPECT_EQ(ReadFile(DataFolder() / (std::string("preferences.db.damaged-") + number)), damage);
    }
    EXPECT_EQ(CountLogged("preferences.db is damaged"), 2);
}

TEST_F(PreferencesTest, ATransactionThatFailsHalfwayLeavesNothing) {
    Sqlite::Database database(DataFolder() / "test.db", "CREATE TABLE keys (key TEXT PRIMARY KEY)");
    const auto insertTwice = [&] {
        database.Execute("INSERT INTO keys VALUES (?)", "record");
        database.Execute("INSERT INTO keys VALUES (?)", "record");
    };

    EXPECT_THROW(database.Transaction(insertTwice), Sqlite::Error);

    EXPECT_FALSE(database.Query("SELECT key FROM keys").Step());
}

TEST_F(PreferencesTest, TheDataFolderHasOneUserAndMustBeWritable) {
    const auto lock = [](const std::filesystem::path& folder) { return [=] { const DataFolderLock held(folder); }; };
    {
        const DataFolderLock first(DataFolder() / "new");
        EXPECT_THAT(lock(DataFolder() / "new"), ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
    }
    EXPECT_NO_THROW(lock(DataFolder() / "new")());

    WriteFile(DataFolder() / "file", "");
    EXPECT_THAT(lock(DataFolder() / "file/folder"), ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write")));
}

}  // namespace
}  // namespace Tandwick
