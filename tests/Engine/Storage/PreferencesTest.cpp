/*
 * Checks that preferences survive a restart, damage to their file and saves made later on a worker
 * thread, and that the SQLite layer and the lock on the data folder behave when shared. Relaunch
 * stands between writing and reading where a value must outlast the run. HeldSave makes the timing
 * of later saves controllable: the worker is held back until LetGo, while the main thread goes on
 * using the same keys.
 */
#include "Engine/Storage/Preferences.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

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
    // The length is given because the text holds a zero byte, where a plain C string would end.
    // Four characters, the zero and the two UTF-8 bytes of the last letter make 7.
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
    // A text of digits is not converted: the default of 7 comes back, not 12.
    EXPECT_EQ(Preferences::GetInt("digits", 7), 7);
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2.0f);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, SetsEveryDamagedFileAside) {
    for (const char* number : {"1", "2"}) {
        Relaunch();
        // The last character tells the two damaged files apart, so the check below would notice if
        // the second took the place of the first.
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
        // Breaks the primary key and throws after the first insert has succeeded, so there is
        // something to roll back.
        database.Execute("INSERT INTO keys VALUES (?)", "record");
    };

    EXPECT_THROW(database.Transaction(insertTwice), Sqlite::Error);

    EXPECT_FALSE(database.Query("SELECT key FROM keys").Step());
}

// One thread's statement may not land inside another's transaction, nor count among its changes.
TEST_F(PreferencesTest, ThreadsThatShareAConnectionTakeTurns) {
    Sqlite::Database database(DataFolder() / "test.db",
                              "CREATE TABLE counts (n INTEGER); CREATE TABLE keys (key TEXT PRIMARY KEY)");
    database.Execute("INSERT INTO counts VALUES (0), (0), (0)");
    constexpr int kRounds = 500;
    // Written only by the counting thread and read only after the join, so it needs no lock.
    int wrongCounts = 0;
    std::thread counting([&] {
        for (int round = 0; round < kRounds; ++round) {
            wrongCounts += database.Execute("UPDATE counts SET n = n + 1") != 3;
        }
    });
    const auto insertTwice = [&] {
        database.Execute("INSERT INTO keys VALUES (?)", "record");
        database.Execute("INSERT INTO keys VALUES (?)", "record");
    };
    for (int round = 0; round < kRounds; ++round) {
        EXPECT_THROW(database.Transaction(insertTwice), Sqlite::Error);
    }
    counting.join();

    EXPECT_EQ(wrongCounts, 0);
    auto total = database.Query("SELECT sum(n) FROM counts");
    ASSERT_TRUE(total.Step());
    // An update caught inside the other thread's transaction would be rolled back with it, and the
    // sum would fall short of 1,500.
    EXPECT_EQ(total.Integer(0), 3 * kRounds);
}

/// A later save whose texts the worker thread cannot finish making until it is let go. Made on the main thread, as a
/// read of a key does, they come at once.
class HeldSave {
public:
    explicit HeldSave(Preferences::Texts texts, int* madeOnWorker = nullptr) {
        std::vector<std::string> keys;
        for (const auto& [key, text] : texts) {
            keys.push_back(key);
        }
        // The lambda holds its own copies of the texts and the shared future, so it does not
        // depend on this object. Whichever thread constructs a HeldSave counts as the main one.
        Preferences::SetStringsAndSaveLater(std::move(keys), [texts = std::move(texts), held = m_held,
                                                              main = std::this_thread::get_id(), madeOnWorker] {
            if (std::this_thread::get_id() != main) {
                // The wait is bounded, so a test that never lets go still ends.
                held.wait_for(std::chrono::seconds(5));
                if (madeOnWorker) {
                    ++*madeOnWorker;
                }
            }
            return texts;
        });
    }

    void LetGo() { m_letGo.set_value(); }

private:
    std::promise<void> m_letGo;
    std::shared_future<void> m_held = m_letGo.get_future().share();
};

TEST_F(PreferencesTest, KeysThatALaterSaveWillSetReadAtOnceAndMayBeChangedMeanwhile) {
    Preferences::SetString("b", "old");
    HeldSave first(Preferences::Texts{{"a", "one"}, {"b", "two"}});
    HeldSave second(Preferences::Texts{{"a", "three"}});
    const auto start = std::chrono::steady_clock::now();

    EXPECT_EQ(Preferences::GetString("a"), "three");
    EXPECT_EQ(Preferences::GetString("b"), "two");
    EXPECT_TRUE(Preferences::HasKey("a"));
    Preferences::SetString("b", "mine");
    EXPECT_EQ(Preferences::GetString("b"), "mine");
    Preferences::Save();
    // A read that waited for the worker would sit through the five seconds of the hold and miss
    // this limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    first.LetGo();
    second.LetGo();
    Preferences::WaitForLaterSaves();
    EXPECT_EQ(Preferences::GetString("a"), "three");
    EXPECT_EQ(Preferences::GetString("b"), "mine");
    Relaunch();
    EXPECT_EQ(Preferences::GetString("a"), "three");
    EXPECT_EQ(Preferences::GetString("b"), "mine");
}

// Saves queued behind one that is being made, each of the same key, are dropped for the newest.
TEST_F(PreferencesTest, QueuedSavesOfTheSameKeysCollapseToTheNewest) {
    // Keeps the worker busy with a different key, so that the four saves below pile up behind it
    // and only the fourth has its text made.
    HeldSave making(Preferences::Texts{{"other", "x"}});
    int made = 0;
    std::vector<std::unique_ptr<HeldSave>> queued;
    for (int save = 1; save <= 4; ++save) {
        queued.push_back(std::make_unique<HeldSave>(Preferences::Texts{{"record", std::to_string(save)}}, &made));
        queued.back()->LetGo();
    }
    making.LetGo();
    Preferences::WaitForLaterSaves();

    EXPECT_EQ(made, 1);
    Relaunch();
    EXPECT_EQ(Preferences::GetString("record"), "4");
    EXPECT_EQ(Preferences::GetString("other"), "x");
}

TEST_F(PreferencesTest, TheDataFolderHasOneUserAndMustBeWritable) {
    // The folder is captured by copy, so the returned lambda does not depend on the path passed
    // in. Calling it takes the lock and releases it at once.
    const auto lock = [](const std::filesystem::path& folder) { return [=] { const DataFolderLock held(folder); }; };
    {
        const DataFolderLock first(DataFolder() / "new");
        EXPECT_THAT(lock(DataFolder() / "new"), ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
    }
    EXPECT_NO_THROW(lock(DataFolder() / "new")());

    WriteFile(DataFolder() / "file", "");
    // The parent is a plain file, so no folder can be made beneath it.
    EXPECT_THAT(lock(DataFolder() / "file/folder"), ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write")));
}

}  // namespace
}  // namespace Tandwick
