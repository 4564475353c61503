/*
 * Plays or wins a level, lets the result screen open, and checks its buttons, score card, replay,
 * sharing and practice steps through the names of its scene objects. A typical test goes from
 * Play() to WinAndWait(), taps parts of the screen, and then reads the screen, the progress or the
 * clipboard. SlowStanding replaces a real standing to count how often the card asks for an answer.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Application.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/Candy.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"
#include "Game/Scenes/Menu/ResultScreen/ResultScreenController.h"
#include "Game/Scenes/Menu/ResultScreen/ResultScreenScoreInfo.h"
#include "Game/Scenes/Menu/ResultScreen/ResultStandingWidget.h"
#include "Game/Scenes/Menu/ResultScreen/ShareablePreview.h"
#include "Game/Shareables/Photograph.h"
#include "Game/Shareables/ShareLevelResult.h"
#include "Game/Shareables/ShareableInfo.h"
#include "Modules/Scenes/Scenes.h"
#include "Support/GameSceneTest.h"

namespace Tandwick {
namespace {

/// Is ready once the card has asked often enough.
class SlowStanding final : public ResultStandingWidget {
public:
    // The defaults lie far beyond the card's polls, so an unconfigured standing is neither ready
    // nor failed.
    int readyAtQuestion = 1000;
    int failsFromQuestion = 1000;
    int questions = 0;

    void Load(const LevelDescription&) override {}
    // Only this call advances the count; SomeErrorHappened() compares with it, so an error depends
    // on how often readiness was asked, not on how often errors were.
    bool IsReady() override { return ++questions >= readyAtQuestion; }
    bool SomeErrorHappened() override { return questions >= failsFromQuestion; }
};

class ResultScreenTest : public GameSceneTest {
protected:
    // Looked up on each call, because a restart leads to a new result screen and a kept reference
    // would go stale.
    static ResultScreenController& Result() { return One<ResultScreenController>(); }
    static SceneObject& Part(std::string_view name) { return *Result().Object().FindInChildren(name); }
    static bool IsCardAtRest() { return !Part("ScoreCard").Get<ResultScreenScoreInfo>()->isAnimating(); }

    static GameSceneSettings Yesterday() {
        // The previous level is dereferenced unchecked, so there has to be one before today's.
        return GameSceneSettings::ForCalendarLevel(*Today().level.TryGetPreviousLevel(), BackToMenu::Screen::Calendar,
                                                   "");
    }

    // Needs a level in play. The two seconds at the end are short enough that today's Next button
    // is still hidden, which the first test relies on.
    void WinAndWait(int stars) {
        RunFrames(2);
        Win(stars);
        ASSERT_TRUE(RunUntil([] { return ObjectTracker::Exists<ResultScreenController>(); }));
        RunSeconds(2.0f);
    }
};

TEST_F(ResultScreenTest, TodaysButtonsWaitForTheScoreAndATapTurnsToTheReplay) {
    Play(Today());
    for (int frame = 0; frame < 20; ++frame) {
        MaterialPoint& candy = One<Candy>().materialPoint();
        // Lifting the candy 0.15 a frame, about 3 units over the 20 frames, gives the replay a
        // path to draw.
        candy.PlaceAt(candy.position + Vec2(0.0f, 0.15f));
        RunFrame();
    }
    WinAndWait(2);
    EXPECT_FALSE(Part("Next").IsActive());
    ASSERT_TRUE(RunUntil([] { return Part("Next").IsActive() && IsCardAtRest(); }));
    EXPECT_TRUE(Shows(std::to_string(Result().todayLevelCurrentScore().finalScore())));
    EXPECT_TRUE(Shows("not yet"));

    const auto pathSound = Part("Paths").GetInChildren<AudioSource>();
    // The first tap turns to the replay and the second turns back. The second round shows that the
    // replay starts afresh: the third mark is off again right after the tap and returns within 8
    // seconds.
    for (int replay = 0; replay < 2; ++replay) {
        Tap(Part("Date"));
        EXPECT_FALSE(Part("Marks").Child(2).IsActive());
        EXPECT_TRUE(RunUntil([&] { return pathSound->IsPlaying(); }, 3.0f));
        EXPECT_TRUE(RunUntil([] { return Part("Marks").Child(2).IsActive(); }, 8.0f));
        EXPECT_FALSE(Part("Paths").GetInChildren<MeshRenderer>()->mesh.IsEmpty());
        Tap(Part("Date"));
        ASSERT_TRUE(RunUntil(IsCardAtRest));
    }
}

TEST_F(ResultScreenTest, StarsStayCollectedForTheNextTry) {
    Play(Yesterday());
    WinAndWait(2);
    EXPECT_EQ(RecordOf(Yesterday()).starsCollectedIds.size(), 2u);
    // Both values are taken before the restart, since the next try ends on a new result screen.
    const auto firstPicture = Result().shareableInfo()->renderedTexturePNG;
    const float somePlaced = Part("Overlay").LocalPosition().y;

    Tap(Part("Restart"));
    ASSERT_TRUE(RunUntil([] { return ObjectTracker::Exists<GameSceneController>(); }));
    // Two stars from the first try and one from this try make all three. The level is therefore
    // complete while this try counts a single star and earns no crown.
    WinAndWait(1);
    const ShareableInfo& info = *Result().shareableInfo();
    EXPECT_TRUE(info.allStarsCollected());
    EXPECT_EQ(info.StarIdsOfThisTry().size(), 1u);
    EXPECT_FALSE(info.crownEarned);
    EXPECT_EQ(info.renderedTexturePNG, firstPicture);
    EXPECT_LT(Part("Overlay").LocalPosition().y, somePlaced) << "every star leaves more room above the level";
    EXPECT_TRUE(Part("GoldConfetti").IsActive());

    Tap(Part("Next"));
    ASSERT_TRUE(
        RunUntil([] { return SceneManager::Get().ActiveScene().Name() == CalendarMenuController::kSceneName; }));
}

TEST_F(ResultScreenTest, TheCardPollsASlowStandingSevenTimesAndForgivesEarlyErrors) {
    // The first question is asked before the polling begins.
    struct Case {
        int readyAt, failsFrom, questions;
        bool isShown;
    };
    // One early question plus seven polls makes eight, so an answer at question 8 is shown and one
    // at 9 comes too late. With errors from question 2 on, questions 2 and 3 are forgiven. At
    // question 4 a ready standing still wins over the error, but an unready one ends the polling.
    for (const Case each : {Case{4, 2, 4, true}, Case{5, 2, 4, false}, Case{8, 99, 8, true}, Case{9, 99, 8, false}}) {
        Play(Today());
        WinAndWait(1);
        // The widget has to be there before the card's first question, which has been asked by the
        // time Next appears.
        auto& standing = Part("FriendsResult").Add<SlowStanding>();
        standing.readyAtQuestion = each.readyAt;
        standing.failsFromQuestion = each.failsFrom;
        ASSERT_TRUE(RunUntil([] { return Part("Next").IsActive(); }));
        EXPECT_EQ(standing.questions, 1);
        ASSERT_TRUE(RunUntil(IsCardAtRest));
        // The extra half second would reveal questions asked after the card has come to rest.
        RunSeconds(0.5f);
        EXPECT_EQ(standing.questions, each.questions);
        EXPECT_EQ(Part("FriendsResult").LocalScale().x > 0.0f, each.isShown);
        EXPECT_EQ(Part("NoConnection").LocalScale().x > 0.0f, !each.isShown);
    }
}

TEST_F(ResultScreenTest, SharingGivesTheTextAndExportsThePage) {
    // No level has been won yet, so there is no result to share and the call returns false.
    EXPECT_FALSE(ShareLevelResult::Share("Test", Yesterday().level, Progress()));
    Play(Yesterday());
    WinAndWait(3);
    Tap(Part("Share"));
    RunFrames(5);
    EXPECT_TRUE(Application::Clipboard().starts_with("#TandwickDaily\n🧩 October 14\n⭐ 3/3\n"))
        << Application::Clipboard();
    EXPECT_NE(Application::Clipboard().find("\n👑 First try, no hints\n"), std::string::npos);

    const Bitmap picture = Bitmap::LoadPng(Photograph::PathOf(ShareablePreview::kFileName));
    EXPECT_EQ(picture.width, 720);
    // The size alone would also fit an empty picture; a bright pixel near the left edge shows that
    // the page was drawn into it.
    EXPECT_GT(picture.GetPixel(80, picture.height / 2).r, 0.8f) << "the paper";
}

TEST_F(ResultScreenTest, WithoutABoardTheStreakTextUsesWhatItIsGiven) {
    EXPECT_TRUE(ShareLevelResult::ShareStreak("Test", Today().level, 12, 3));
    RunFrames(5);
    // The full text is compared, so both numbers must come out unchanged and no other line may be
    // added.
    EXPECT_EQ(Application::Clipboard(), "#TandwickDaily\n🔥 Daily streak: 12\n🏅 Medal streak: 3\n");
}

TEST_F(ResultScreenTest, TheSecondPracticeTeachesTheRestartOnceAndTheLastEndsPractice) {
    // Practice levels count from zero, so index 1 is shown as Practice 2.
    Play(GameSceneSettings::ForPractice(1, BackToMenu::Screen::MainMenu, ""));
    WinAndWait(1);
    EXPECT_TRUE(Shows("Practice 2"));
    EXPECT_FALSE(Part("Share").IsActive());
    RunSeconds(1.5f);
    // This first Next does not leave the screen: Restart can still be tapped a second later. After
    // the restart has set its flag, Next on the second result completes practice.
    Tap(Part("Next"));
    RunSeconds(1.0f);
    Tap(Part("Restart"));
    ASSERT_TRUE(RunUntil([] { return ObjectTracker::Exists<GameSceneController>(); }));
    EXPECT_TRUE(Progress().tutorialResultScreenRestartPassed);

    WinAndWait(1);
    Tap(Part("Next"));
    EXPECT_EQ(Progress().practiceLevelsCompleted, GameProgress::kAllLevelsCompleted);
}

TEST_F(ResultScreenTest, ItOpensWithoutARecording) {
    // Opened directly, with no level won before it, the screen must still offer Next, but nothing
    // to share or celebrate.
    Scenes::SwitchTo<ResultScreenController>();
    ASSERT_TRUE(RunUntil([] { return ObjectTracker::Exists<ResultScreenController>(); }));
    RunSeconds(3.0f);
    EXPECT_TRUE(Part("Next").IsActive());
    EXPECT_FALSE(Part("Share").IsActive());
    EXPECT_FALSE(Part("Confetti").IsActive());
}

}  // namespace
}  // namespace Tandwick
