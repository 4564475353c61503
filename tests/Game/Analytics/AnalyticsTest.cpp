/*
 * Triggers game events and then reads the report files line by line, looking for pieces of JSON.
 * Analytics and Telemetry write to separate files. The matchers name each expected line in order,
 * so a report too many fails a test just as a missing one does. Frames are run where reports are
 * written with a delay.
 */
#include "Game/Analytics/Analytics.h"

#include "Engine/Data/Files.h"
#include "Game/Analytics/Telemetry.h"
#include "Game/Orvane/PlayerEvents.h"
#include "Modules/EventBus/EventBus.h"
#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class AnalyticsTest : public PlayerTest {
protected:
    // Gives the start of the game three frames, so its own reports come before those of the test.
    AnalyticsTest() { RunFrames(3); }

    /// The lines of a report file that contain a text.
    std::vector<std::string> Reported(std::string_view text, std::string_view file = "analytics.jsonl") const {
        std::vector<std::string> lines;
        // Opens the file anew on each call, so a test sees what has been written up to that
        // moment.
        std::istringstream stream(ReadFile(DataFolder() / file));
        for (std::string line; std::getline(stream, line);) {
            if (line.find(text) != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    Analytics& analytics = Services::Get<Analytics>();
};

TEST_F(AnalyticsTest, EventsWaitForAPlayerAndKeepThePropertiesOfTheirMoment) {
    auto& platform = Orvane::EmbeddedPlatform::Get();
    const std::string player = Controller().PlayerId();
    platform.SwitchPlayer("");
    analytics.OnScreenShown("Options");
    // Showing the same screen again adds no second report: only one is expected below.
    analytics.OnScreenShown("Options");
    RunFrames(3);
    EXPECT_TRUE(Reported("screenViewed").empty());

    platform.SwitchPlayer(player);
    RunFrames(3);
    // The report is written after the player is back but still says that nobody was logged in, as
    // its properties were taken when the screen was shown.
    EXPECT_THAT(Reported("screenViewed"), ElementsAre(HasSubstr(R"("orvaneLoggedIn":false,"currentLeagueLevel":1)")));
    EXPECT_THAT(Reported("newOrvaneLogin"), ElementsAre(HasSubstr(R"("oldUserId":")" + player)));
    // The first login comes from the start of the game, the second from switching back to the
    // player.
    EXPECT_THAT(Reported(R"("orvaneLogin")"),
                ElementsAre(HasSubstr(R"("sessionCount":1)"), HasSubstr(R"("sessionCount":2)")));
}

TEST_F(AnalyticsTest, TheInstallIsReportedOnceAndNotWithoutAController) {
    // A second Analytics, without a controller. Both hear the events posted below: this one logs
    // its complaint each time, while the game's own reports the install once.
    const Ref alone = Spawn(R"({ "Analytics": {} })").Get<Analytics>();
    RunFrames(2);
    EventBus::Post(OnCloudSaveLoaded{});
    EventBus::Post(OnCloudSaveLoaded{});
    RunFrames(3);
    EXPECT_EQ(CountLogged("[Analytics] Could not report install due to no progress."), 2);
    EXPECT_EQ(Reported("newUserLogin").size(), 1u) << "from the game's own analytics, with its controller";
    EXPECT_TRUE(alone->userId().empty());
}

TEST_F(AnalyticsTest, ALevelReportsOnceTheSkinsThatItUnlocked) {
    LevelSeasonalVisuals& visuals = *TodayLevel().levelPack().levelPack().seasonalVisuals;
    visuals.hookSprites.starsRequired = 20;
    visuals.ropeSkin.starsRequired = 30;
    // Together with the third pass after the level has started, these make the medal streak of 3
    // that is reported below.
    Pass(2);
    Pass(1);
    analytics.OnLevelStarted(TodayLevel(), "MainMenu", LevelStartReason::NewLevel, false, false);
    Pass(0);
    // With a multiplier of 3, the 10 stars bring 10 * (3 - 1) = 20 more as a bonus. The exit that
    // follows has the same numbers but reports a bonus of 0 and no unlocked items.
    analytics.OnLevelFinished(
        TodayLevel(),
        {.reason = LevelFinishReason::Success, .starsCollected = 10, .bonusMultiplier = 3, .isDaily = true});
    analytics.OnLevelFinished(
        TodayLevel(), {.reason = LevelFinishReason::Exit, .starsCollected = 10, .bonusMultiplier = 3, .isDaily = true});

    EXPECT_THAT(Reported("levelStarted"),
                ElementsAre(HasSubstr(R"("levelId":"15-10-2024","isDaily":true,"levelDayName":"TUESDAY")")));
    EXPECT_THAT(Reported("levelCompleted"),
                ElementsAre(AllOf(HasSubstr(R"("bonusStarsCollected":20)"), HasSubstr(R"("currentMedalStreak":3)")),
                            HasSubstr(R"("bonusStarsCollected":0)")));
    EXPECT_THAT(Reported("customizationUnlocked"),
                ElementsAre(HasSubstr(R"("itemType":"Star","calendar":"October","streaksToUnlock":3)"),
                            HasSubstr(R"("itemType":"Rope","calendar":"October","starsToUnlock":30)")));
}

TEST_F(AnalyticsTest, ALevelIsReportedByTheNameThatItsFileGivesIt) {
    analytics.OnLevelFinished(TodayLevel(), {.reason = LevelFinishReason::Success, .starsCollected = 10});
    // The name differs from the levelId, which is made of the date, as in "15-10-2024".
    EXPECT_THAT(Reported("levelCompleted"), ElementsAre(HasSubstr(R"("levelName":"Oct15")")));
}

TEST_F(AnalyticsTest, AHintRunFailsAtMostOnce) {
    analytics.OnHintStarted(TodayLevel());
    analytics.OnHintFailed(TodayLevel(), "drift");
    // The run has already failed, so this is ignored until another hint starts. Attempts count the
    // starts, which gives two with one success.
    analytics.OnHintFailed(TodayLevel(), "drift");
    analytics.OnHintStarted(TodayLevel());
    analytics.OnHintCompleted(TodayLevel());
    EXPECT_EQ(Reported("hintFailed").size(), 1u);
    EXPECT_THAT(Reported("hintCompleted"), ElementsAre(HasSubstr(R"("attempts":2,"successfulAttempts":1)")));
}

TEST_F(AnalyticsTest, TelemetrySendsEachMilestoneOnceAcrossLaunches) {
    for (int launch = 0; launch < 2; ++launch) {
        // Fetched again in each round, because Relaunch() starts the game anew at the end of the
        // last one.
        auto& telemetry = Services::Get<Telemetry>();
        telemetry.OnTutorialLevelFinished(3);
        // Level 2 after level 3 is not a new milestone and leaves no line.
        telemetry.OnTutorialLevelFinished(2);
        telemetry.OnTutorialLevelStarted();
        telemetry.OnPracticeLevelFinished(1);
        telemetry.OnAboutScreenClosed();
        Pass(0);
        telemetry.OnLevelCompleted(Progress());
        Relaunch();
    }
    // Both launches go through the same steps, yet there are seven lines in all, so what has been
    // sent must outlast a relaunch.
    EXPECT_THAT(Reported("", "telemetry.jsonl"),
                ElementsAre(HasSubstr("NewGameStart"), HasSubstr("ExperienceStart"), HasSubstr("tutorial_level_3"),
                            HasSubstr("practice_level_1"), HasSubstr("about_screen"), HasSubstr("ExperienceComplete"),
                            HasSubstr("Level_1_completed")));
}

}  // namespace
}  // namespace Tandwick
