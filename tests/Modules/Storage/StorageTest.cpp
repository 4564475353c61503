/*
 * Checks how records survive between runs: when they are written, and what happens to text that
 * was edited or cannot be read. The first tests use the IStorage service, which caches one record
 * for a type; later ones use TypedJsonStorage, which keeps records by key over an exchangeable
 * back end. Changes stay in the cached record until a commit or a pause writes them. Relaunch
 * drops the cache, so tests call it to force a new read, and references taken before it must not
 * be used afterwards.
 */
#include "Engine/Core/Application.h"
#include "Engine/Storage/Preferences.h"
#include "Modules/Storage/IStorage.h"
#include "Modules/Storage/PreferencesHelpers.h"
#include "Modules/Storage/TypedJsonStorage.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

struct Diary : IStorageData, IDataOnCreated, IDataOnRestored {
    void OnCreatedInStorage() override { origin = "created"; }
    void OnRestoredFromStorage() override { origin = "restored"; }

    int pages = 0;
    DateTime opened;
    std::string origin;

    // Only pages and opened are stored; origin shows which of the two callbacks ran in this
    // launch.
    RECORD(Diary, (pages, opened))
};

struct Vault : IStorageData, IDataSecured {
    static constexpr std::string_view kStorageName = "Game.Bank.Vault";

    void OnDataBreachDetected() override { breached = true; }

    int coins = 0;
    bool breached = false;

    RECORD(Vault, (coins))
};

// Keys are spelled out so that a change of the naming scheme, which would orphan stored records,
// fails here.
const std::string kDiaryKey = "Game.Diary_storage_$^";
const std::string kVaultKey = "Game.Bank.Vault_storage_$^";

class StorageTest : public GameTest {
protected:
    static IStorage& Storage() { return Services::Get<IStorage>(); }
};

TEST_F(StorageTest, WritesOnlyOnCommitOrPause) {
    Diary& diary = Storage().GetRef<Diary>();
    EXPECT_EQ(diary.origin, "created");
    diary.pages = 3;
    EXPECT_FALSE(Preferences::HasKey(kDiaryKey));

    Storage().Commit(diary);
    // The date is left out because it still has its default value.
    EXPECT_EQ(Preferences::GetString(kDiaryKey), R"({"pages":3})");

    diary.opened = DateTime(2026, 12, 26, 2);
    // Here the pause does the writing; no commit follows the change of opened.
    Application::SetPaused(true);
    Relaunch();

    EXPECT_EQ(Storage().GetRef<Diary>().opened, DateTime(2026, 12, 26, 2));
    EXPECT_EQ(Storage().GetRef<Diary>().origin, "restored");
}

TEST_F(StorageTest, CommitsOnlyTheCachedRecord) {
    Storage().Commit<Diary>();
    EXPECT_TRUE(Logged("Can't commit data 'Diary' because it's absent!"));
    // A commit takes the cached object itself: an equal one is refused, and so is the earlier one
    // after Override.
    EXPECT_THROW(Storage().Commit(Diary()), std::logic_error);

    const Diary& replaced = Storage().GetRef<Diary>();
    const Diary& current = Storage().Override(Diary());
    EXPECT_THROW(Storage().Commit(replaced), std::logic_error);
    EXPECT_NO_THROW(Storage().Commit(current));
}

TEST_F(StorageTest, NoticesAnEditedSecuredRecordAndStillUsesIt) {
    Storage().GetRef<Vault>().coins = 5;
    Storage().Commit<Vault>();
    // The exact hash is pinned, because with another formula the records already stored would look
    // edited.
    EXPECT_EQ(Preferences::GetString(kVaultKey + "_!#$^&*()_hash"), "sPVgXfiSqAhX4+MFh1+s1FNHk3w=");
    Relaunch();
    EXPECT_FALSE(Storage().GetRef<Vault>().breached);

    // Writing through Preferences leaves the stored hash as it was, so text and hash no longer
    // agree.
    Preferences::SetString(kVaultKey, R"({"coins":500})");
    Relaunch();

    EXPECT_TRUE(Storage().GetRef<Vault>().breached);
    EXPECT_EQ(Storage().GetRef<Vault>().coins, 500);
}

TEST_F(StorageTest, KeepsEveryTextThatItCannotRead) {
    int backups = 0;
    // The first text is cut off, the second is valid JSON but not an object. Both are kept under a
    // rising number, 1 and then 2, although the commit overwrites the record.
    for (const char* damaged : {R"({"pages":4)", "[]"}) {
        Preferences::SetString(kDiaryKey, damaged);
        Relaunch();

        EXPECT_EQ(Storage().GetRef<Diary>().pages, 0);
        Storage().Commit<Diary>();

        EXPECT_EQ(Preferences::GetString(fmt::format("{}_backup_{}", kDiaryKey, ++backups)), damaged);
        EXPECT_EQ(CountLogged("The stored Diary cannot be read"), backups);
    }
}

TEST_F(StorageTest, AMemberThatCannotBeReadKeepsItsDefaultAndTheRestIsRead) {
    Preferences::SetString(kDiaryKey, R"({"pages":4,"opened":"soon"})");
    Relaunch();

    EXPECT_EQ(Storage().GetRef<Diary>().pages, 4);
    EXPECT_EQ(Storage().GetRef<Diary>().opened, Diary().opened);
    EXPECT_TRUE(Logged("Diary at /opened"));
    EXPECT_FALSE(Logged("cannot be read and starts afresh"));
}

TEST_F(StorageTest, ErasesOneRecordOrEveryPreference) {
    Storage().GetRef<Diary>().pages = 1;
    Storage().GetRef<Vault>().coins = 1;
    Storage().CommitEverything();
    Preferences::SetInt("plain", 1);

    Storage().Erase<Diary>();
    EXPECT_EQ(Storage().GetRef<Diary>().pages, 0);
    EXPECT_EQ(Storage().GetRef<Vault>().coins, 1);

    Storage().ResetAll();
    EXPECT_EQ(Storage().GetRef<Vault>().coins, 0);
    Relaunch();
    // The Vault made anew was not committed, so nothing brings its key back, and ResetAll took the
    // plain preference too.
    EXPECT_FALSE(Preferences::HasKey("plain") || Preferences::HasKey(kVaultKey));
}

TEST_F(StorageTest, ADateThatCannotBeReadGivesTheFallback) {
    const DateTime fallback(2000, 1, 1);
    // Characters after the digits are refused, and so is a number that fits 64 bits but is too
    // large for a date.
    for (const char* text : {"", "-5", "soon", "12x", "9000000000000000000"}) {
        Preferences::SetString("date", text);
        EXPECT_EQ(PreferencesHelpers::GetDate("date", fallback), fallback) << text;
    }
    PreferencesHelpers::SetDate("date", DateTime::UnixEpoch().AddSeconds(0.9));
    // Dates are kept in whole seconds: 0.9 is cut off, not rounded up.
    EXPECT_EQ(PreferencesHelpers::GetDate("date", fallback), DateTime::UnixEpoch());
}

TEST_F(StorageTest, KeyedRecordsAreWrittenOnPauseToEitherBackEnd) {
    const std::function<std::unique_ptr<IPersistentStorage>()> backEnds[] = {
        [] { return std::make_unique<FilePersistentStorage>("diaries"); },
        [] { return std::make_unique<PreferencesPersistentStorage>("diaries."); }};
    for (const auto& backEnd : backEnds) {
        TypedJsonStorage<Diary> writer(backEnd());
        // The reader has its own cache over the same place, so it sees a record once the writer
        // has written it out.
        TypedJsonStorage<Diary> reader(backEnd());
        writer.GetRef("ada").pages = 7;
        writer.GetRef("bo");
        EXPECT_FALSE(reader.Exists("ada"));

        Application::SetPaused(true);
        Application::SetPaused(false);
        writer.Erase("bo");

        EXPECT_EQ(reader.GetRef("ada").pages, 7);
        EXPECT_FALSE(reader.Exists("bo"));
    }
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "diaries/ada.json"));
    EXPECT_TRUE(Preferences::HasKey("diaries.ada"));
}

/// Keeps texts in memory, and lists the keys that it is given texts for.
class ListingStorage final : public IPersistentStorage {
public:
    // The list belongs to the test, because the storage itself is handed over to TypedJsonStorage;
    // it must outlive the storage.
    explicit ListingStorage(std::vector<std::string>& written) : m_written(written) {}

    std::string Get(std::string_view key, std::string_view defaultValue) const override {
        const auto found = m_texts.find(key);
        return found == m_texts.end() ? std::string(defaultValue) : found->second;
    }
    void Set(std::string_view key, std::string data) override {
        m_written.emplace_back(key);
        m_texts.insert_or_assign(std::string(key), std::move(data));
    }
    void Erase(std::string_view key) override { m_texts.erase(std::string(key)); }

private:
    std::vector<std::string>& m_written;
    std::map<std::string, std::string, std::less<>> m_texts;
};

// Whether by its own commit or by one of everything, a record that says what it said at its last commit is neither
// hashed nor written again; one that changed is written with the text of the commit before beside it.
TEST_F(StorageTest, ARecordIsWrittenAgainOnlyWhenItChangedSinceItsLastCommit) {
    std::vector<std::string> written;
    TypedJsonStorage<Diary> diaries(std::make_unique<ListingStorage>(written));
    diaries.GetRef("ada").pages = 1;
    diaries.GetRef("bo").pages = 2;
    diaries.CommitEverything();
    diaries.Commit("ada");
    diaries.GetRef("bo").pages = 3;
    diaries.CommitEverything();
    diaries.GetRef("bo").pages = 2;
    diaries.Commit("bo");
    diaries.Erase("ada");
    diaries.GetRef("ada").pages = 1;
    diaries.Commit("ada");
    Application::SetPaused(true);

    // The first commit of everything writes both, and ada is then skipped as unchanged. Changing
    // bo to 3 and back to 2 writes it twice with its previous text, since the comparison is with
    // the last commit alone. Erase forgets ada's earlier text, so the new ada is written without
    // one. The pause adds nothing.
    EXPECT_THAT(written, testing::ElementsAre("ada", "bo", "bo", "bo_previous", "bo", "bo_previous", "ada"));
    EXPECT_EQ(diaries.GetRef("bo").pages, 2);
}

TEST_F(StorageTest, FileKeysStayInTheirFolderAndPackagedFilesAreReadOnly) {
    FilePersistentStorage files("diaries");
    // The second key enters a folder and then climbs out above the root; the third is an absolute
    // path.
    for (const char* key : {"../up", "a/../../up", "/tmp/root"}) {
        EXPECT_THROW(files.Set(key, "{}"), std::invalid_argument) << key;
    }

    ResourceTextPersistentStorage packaged("scenes/Tests");
    // Erase has no effect on packaged text, and a missing text comes back empty, not as the given
    // fallback.
    packaged.Erase("Blank");
    EXPECT_NE(packaged.Get("Blank", ""), "");
    EXPECT_EQ(packaged.Get("Missing", "fallback"), "");
}

}  // namespace
}  // namespace Tandwick
