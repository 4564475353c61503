/*
 * Plays the start-up through to the main menu and measures how long its parts take. The fixture
 * launches the preloading in its constructor, so a test sets its delays or failures first and only
 * then runs frames. Platform conditions decide when the login and the cloud save answer, and
 * elapsed time is read from the game's own clock. Further tests give the start-up a damaged
 * config, which has to end in an error panel, and check the dates of the anniversary.
 */
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Startup/StartupController.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Launch.h"
#include "Engine/Data/Resources.h"
#include "Engine/Text/TextElement.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Controls/Button.h"
#include "Game/Helpers/Anniversary.h"
#include "Game/Startup/InitializationBehaviour.h"
#include "Game/Startup/Preloading.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"
#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"
#include "Platform/Orvane/Reply.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

class StartupControllerTest : public EngineTest {
protected:
    StartupControllerTest() { Preloading::Launch(); }

    // Works only while a StartupController is in an open scene, since none of the lookups is
    // checked.
    static float Fill() {
        return SceneManager::Get()
            .FindFirst<StartupController>()
            ->Object()
            .FindInChildren("Filling")
            ->Get<Image>()
            ->fillAmount;
    }

    // A gtest ASSERT cannot stand in a function that returns a value, hence the EXPECT. If the
    // menu never opens, the failure is recorded and the time waited is returned all the same.
    double SecondsUntilMainMenu() {
        const double start = Time::Now();
        EXPECT_TRUE(RunUntil([] { return SceneManager::Get().IsOpen("MainMenu"); }));
        return Time::Now() - start;
    }

    ServiceConditions& m_conditions = ServiceConditions::Get();
    Orvane::EmbeddedPlatform& m_platform = Orvane::EmbeddedPlatform::Get();
};

TEST_F(StartupControllerTest, TheLogoWaitsPartFilledUntilThePlayerIsIn) {
    // Far longer than the ten seconds run below, so the login cannot be answered by itself in that
    // time.
    m_conditions.SetDelay(PlatformService::Access, 100.0f);
    RunFrames(5);
    EXPECT_FALSE(Services::Has<OrvaneController>());

    RunSeconds(10.0f);
    EXPECT_FALSE(Services::Has<InitializationBehaviour>());
    // As far as the scene lets it creep before the login.
    EXPECT_FLOAT_EQ(Fill(), 0.9f);

    // Brings the player in without waiting for the delayed access request, and from here on the
    // bar may pass 0.9.
    m_platform.SwitchPlayer(m_platform.DefaultProfile().playerId);
    RunFrames(2);
    EXPECT_GT(Fill(), 0.9f);
    EXPECT_LT(SecondsUntilMainMenu(), 1.0);
}

// On virtual clocks the start-up's own work takes no time, so what a player waits for here is the logo's sequence
// and the menu's entrance alone, which a window adds its frames to.
TEST_F(StartupControllerTest, TheLogoKeepsAReturningPlayerWaitingBarelyASecond) {
    ASSERT_TRUE(
        RunUntil([] { return Services::Has<OrvaneController>() && Services::Get<OrvaneController>().IsLoggedIn(); }));
    GameProgress& progress = Services::Get<PlayerProgress>().GetProgress();
    progress.tutorialLevelsCompleted = GameProgress::kAllLevelsCompleted;
    progress.practiceLevelsCompleted = GameProgress::kAllLevelsCompleted;
    progress.aboutShown = true;
    // Committed before the relaunch, so that the second start finds a returning player with the
    // tutorials done.
    Services::Get<PlayerProgress>().CommitProgress();
    Relaunch();
    // The constructor launched only the first start, and the relaunched game needs a launch of its
    // own.
    Preloading::Launch();

    const double start = Time::Now();
    ASSERT_TRUE(RunUntil([] { return Launch::HasReached("Main menu takes taps"); }));
    // 0.87 s: the frames of the start-up's steps, the logo's exit up to its fade and the menu's entrance.
    EXPECT_LT(Time::Now() - start, 0.95);
}

// The runner makes its empty first advance in the frame that enables it, then one step a frame.
TEST_F(StartupControllerTest, TheFourEarlyStepsTakeTheFourFramesAfterTheRunnerIsEnabled) {
    ASSERT_TRUE(RunUntil([] {
        // The runner is not registered in the first frames, so this has to accept that there is
        // none yet.
        const auto* runner = Services::TryGet<InitializationBehaviour>();
        return runner && runner->IsEnabled();
    }));
    int frames = 0;
    // Gives up after ten frames, so a runner that gets stuck yields a wrong count and not an
    // endless loop.
    for (; frames < 10 && !Services::Get<InitializationBehaviour>().isEarlyInitialized(); ++frames) {
        RunFrame();
    }
    EXPECT_EQ(frames, 4);
}

// The menu opens in the frame after the logo begins to fade, and its entrance plays under the rest of the fade.
TEST_F(StartupControllerTest, TheLogoFinishesFadingOverTheMainMenuAndThenGoes) {
    ASSERT_TRUE(RunUntil([] { return SceneManager::Get().IsOpen("MainMenu"); }));
    // Kept in a local because overlay is an iterator into it and is used in the checks below.
    const auto roots = SceneManager::Get().PersistentScene().Roots();
    const auto overlay = std::ranges::find(roots, "LogoOverlay", &SceneObject::Name);
    ASSERT_NE(overlay, roots.end());
    // The Ref turns false once its object is destroyed, which the last check relies on.
    const Ref<SceneObject> logo = (*overlay)->FindInChildren("Logo");
    EXPECT_GT(logo->Get<CanvasGroup>()->alpha, 0.75f) << "a frame later it would be 0.62";
    EXPECT_FALSE((*overlay)->Get<Canvas>()->takesRaycasts) << "the menu takes the touches";

    RunSeconds(0.15f);
    EXPECT_FALSE(logo);
}

TEST_F(StartupControllerTest, ACloudSaveIsAwaitedForThreeSecondsAfterTheLogin) {
    m_conditions.SetDelay(PlatformService::Access, 5.0f);
    // The save would take 100 seconds to answer, so a menu after 3 shows that the wait was cut
    // off. The login's own 5 seconds are over before the timing begins.
    m_conditions.SetDelay(PlatformService::Blobs, 100.0f);
    ASSERT_TRUE(RunUntil([&] { return Logged("Access request finished successfully"); }));

    EXPECT_NEAR(SecondsUntilMainMenu(), 3.0, 0.1);
}

TEST_F(StartupControllerTest, WithoutTheIntroItLogsInAgainAndStaysThreeSeconds) {
    // Only brings the first pass to its end, so the time it returns is not used.
    SecondsUntilMainMenu();
    Scenes::SwitchTo<StartupController>({.showLogoIntro = false});
    // The timing starts once Startup is open, so that the menu of the first pass is not what ends
    // it.
    ASSERT_TRUE(RunUntil([] { return SceneManager::Get().IsOpen("Startup"); }));

    EXPECT_NEAR(SecondsUntilMainMenu(), 3.0, 0.1);
    // One login for the first pass and one for the second.
    EXPECT_EQ(CountLogged("StartupController::LoginIfNecessary 1"), 2);
}

TEST_F(StartupControllerTest, AFailedLoginIsAskedForAgainUntilTheConnectionIsBack) {
    m_conditions.Fail(PlatformService::Access, Orvane::ErrorCode::kNetwork);
    RunSeconds(30.0f);
    EXPECT_TRUE(SceneManager::Get().IsOpen("Startup"));
    EXPECT_GE(CountLogged("Access request finished with error"), 4);

    m_conditions.Restore(PlatformService::Access);
    // The connection may come back between two attempts, so the limit leaves room for the pause
    // before the next one.
    EXPECT_LT(SecondsUntilMainMenu(), 8.0);
}

RuntimeSettings WithADamagedConfig() {
    return {.extraResourceFolders = {Resources::Home() / "test-data" / "damaged"}};
}

/// The same start with one of the late routine's configs cut short.
class DamagedStartupTest : public EngineTest {
protected:
    // The base class takes the settings before this body launches the preloading, so the damaged
    // folder is in place when the configs are loaded.
    DamagedStartupTest() : EngineTest(WithADamagedConfig()) { Preloading::Launch(); }
};

TEST_F(DamagedStartupTest, SaysTheFilesAreDamagedOpensNoMenuAndEndsWithAFailure) {
    ASSERT_TRUE(RunUntil([] { return Services::TryGet<InitializationBehaviour>()->hasFailed(); }));
    EXPECT_THAT(Services::Get<InitializationBehaviour>().failure(), testing::HasSubstr("configs/RateMeConfig.json"));
    EXPECT_TRUE(Logged("[Preloading] The game cannot start: "));
    EXPECT_EQ(Application::ExitCode(), EXIT_FAILURE);

    // Long enough for a start that went on regardless to reach the menu.
    RunSeconds(10.0f);
    EXPECT_FALSE(SceneManager::Get().IsOpen("MainMenu"));
    EXPECT_FALSE(Logged("InitializeLate"));
    SceneObject& startup = SceneManager::Get().FindFirst<StartupController>()->Object();
    SceneObject& damaged = *startup.FindInChildren("Damaged");
    ASSERT_TRUE(damaged.IsActiveInHierarchy());
    EXPECT_EQ(damaged.FindInChildren("Title")->Get<TextElement>()->text, "The game's files are damaged");
    EXPECT_FALSE(startup.FindInChildren("Logo")->IsActiveInHierarchy());

    startup.FindInChildren("Quit")->Get<Button>()->onClick.Emit();
    EXPECT_TRUE(Application::IsQuitRequested());
    // The broken config has to be dealt with inside the start-up, so nothing may be left among the
    // collected exceptions.
    EXPECT_TRUE(TakeExceptions().empty());
}

using AnniversaryTest = PlayerTest;

TEST_F(AnniversaryTest, CountsWholeYearsAndNeedsATrustedAugust) {
    const auto clock = []() -> ProtectedTime& { return Services::Get<ProtectedTime>(); };
    // The count goes from 1 to 2 between one and three o'clock on 1 August, so the day alone does
    // not decide it.
    SetDate(DateTime(2026, 8, 1, 1));
    EXPECT_EQ(GetAnniversaryYearsCount(clock()), 1);
    SetDate(DateTime(2026, 8, 1, 3));
    EXPECT_EQ(GetAnniversaryYearsCount(clock()), 2);
    EXPECT_TRUE(IsAnniversaryActiveNow(clock()));

    // The date stays in August, so the loss of protected time is the one change that can end the
    // anniversary here.
    ProtectedTimeHelpers::Unprotected();
    EXPECT_FALSE(IsAnniversaryActiveNow(clock()));
}

}  // namespace
}  // namespace Tandwick
