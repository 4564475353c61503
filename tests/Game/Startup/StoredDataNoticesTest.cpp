/*
 * Checks the notices that tell a player about stored progress which cannot be read or saved.
 * Spoilt data is put into the preferences before the game starts, while saving is made to fail
 * afterwards through the process's limit on file size. The notice is read off a shared card, whose
 * page is active only while something is being told.
 */
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Startup/StoredDataNotices.h"

#include <sys/resource.h>

#include <csignal>

#include "Engine/Storage/Preferences.h"
#include "Engine/Text/TextElement.h"
#include "Engine/Ui/Controls/Button.h"
#include "Game/Scenes/Shared/Notices/Notices.h"
#include "Game/Startup/Preloading.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

using testing::HasSubstr;

/// The whole game, on a data folder that the test may have spoilt before it opens.
class StoredDataNoticesTest : public EngineTest {
protected:
    // A failed ASSERT in here leaves only this method, and the test itself goes on. The extra
    // second gives a notice time to come up once the menu is open.
    void Launch() {
        Preloading::Launch();
        ASSERT_TRUE(RunUntil([] { return SceneManager::Get().IsOpen("MainMenu"); }));
        RunSeconds(1.0f);
    }

    static SceneObject& Card() { return *Services::Get<Notices>().Object().FindInChildren("Page"); }
    static std::string Message() { return Card().FindInChildren("Message")->Get<TextElement>()->text; }
};

TEST_F(StoredDataNoticesTest, ProgressThatCannotBeReadIsToldOnceWithWhereItWasKept) {
    // JSON that breaks off in the middle of a key. It has to be in the preferences before Launch,
    // as the start-up is what reads it.
    Preferences::SetString("Game.AllPlayersProgress_storage_$^", R"({"levels":{"1":{"tutorialLevelsComp)");
    Preferences::Save();
    Launch();
    ASSERT_TRUE(Card().IsActiveInHierarchy());
    EXPECT_THAT(Message(), HasSubstr("Your saved progress could not be read"));
    EXPECT_THAT(Message(), HasSubstr((DataFolder() / "preferences.db").string()));

    Card().FindInChildren("Read")->Get<Button>()->onClick.Emit();
    EXPECT_FALSE(Card().IsActiveInHierarchy());
    Services::Get<StoredDataNotices>().OnStartupFinished();
    EXPECT_FALSE(Card().IsActiveInHierarchy()) << "told once";
}

TEST_F(StoredDataNoticesTest, NothingIsToldWhenAllIsWell) {
    Launch();
    EXPECT_FALSE(Card().IsActiveInHierarchy());
}

TEST_F(StoredDataNoticesTest, ProgressThatCannotBeSavedIsToldOnce) {
    Launch();
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to zero. The hard one is kept, since a process without privileges
    // could not raise it again.
    const rlimit none{0, usual.rlim_max};
    // By default this signal ends the process. When it is ignored, the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &none);
    for (int commit = 0; commit < 2; ++commit) {
        // Level 0 the first time and level 1 the second, so each commit has a change of its own to
        // write.
        Services::Get<PlayerProgress>().GetProgress().GetPracticeLevelProgress(commit).OnLevelStarted();
        Services::Get<PlayerProgress>().CommitProgress();
        // The save fails on the worker thread, and its news reaches the main thread in a frame after.
        Services::Get<IStorage>().WaitForCommits();
        RunFrames(2);
    }
    // Put back before the assertions, because a failed ASSERT would leave the test with the limit
    // still on the whole process.
    setrlimit(RLIMIT_FSIZE, &usual);
    ASSERT_TRUE(Card().IsActiveInHierarchy());
    EXPECT_THAT(Message(), HasSubstr("Your progress can't be saved until there is free space on the disk"));
    EXPECT_EQ(CountLogged("[Notice] NOTICE_CANNOT_SAVE"), 1);
}

}  // namespace
}  // namespace Tandwick
