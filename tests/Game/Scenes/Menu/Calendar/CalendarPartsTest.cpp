/*
 * Exercises separate pieces of the calendar menu: the progress ring, reward animations, a sliding
 * group, star counting, yearly totals and the paging carousel. Most tests spawn a small object
 * from JSON, run a frame, drive it through its component or through pointer input, and then step
 * time by hand. Expected frames and durations are therefore exact properties of the animations,
 * and changing a timing means changing the numbers here. The carousel tests read the selected page
 * after letting the list glide to rest.
 */
#include <cmath>

#include "Engine/Input/Input.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScreenSpace.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarFilledSprite.h"
#include "Game/Scenes/Menu/Calendar/Indicators/CalendarGlumphSkinIndicator.h"
#include "Game/Scenes/Menu/Calendar/Month/OffsetGroup.h"
#include "Game/Scenes/Menu/Calendar/Previews/OldYearInfo.h"
#include "Game/Scenes/Menu/Calendar/Rewards/CalendarGainAnimation.h"
#include "Game/Scenes/Menu/Carousel/InfiniteList.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

using CalendarPartsTest = PlayerTest;

constexpr std::string_view kRing = R"({
  "rect": { "size": 100 },
  "CalendarFilledSprite": { "spriteLine": "Line", "spriteBackground": "Track", "endLeft": "Start", "endRight": "End" },
  "children": [
    { "name": "Track", "rect": "stretch", "Image": { "type": "Filled", "fillMethod": "Radial" } },
    { "name": "Line", "rect": "stretch", "Image": { "type": "Filled", "fillMethod": "Radial" } },
    { "name": "Start", "rect": "stretch" }, { "name": "End", "rect": "stretch" }
  ]
})";

TEST_F(CalendarPartsTest, ARingStopsShortOfTheTopUntilItIsFull) {
    struct Case {
        float progress;
        float line;
        float background;
        bool ends;
    };
    // In the first two rows the track is filled 0.03 beyond the progress: 0.5 gives 0.53 and 0.96
    // gives 0.99. The line is held at 0.95 in the second, which keeps a gap before the top. Within
    // a thousandth of empty or full the line shows the progress as it is and the end caps are
    // hidden.
    const Case cases[] = {{0.5f, 0.5f, 0.53f, true},
                          {0.96f, 0.95f, 0.99f, true},
                          {0.9995f, 0.9995f, 1, false},
                          {0.0005f, 0.0005f, 0.0005f, false}};
    for (const Case& each : cases) {
        SceneObject& ring = Spawn(kRing);
        RunFrame();
        ring.Get<CalendarFilledSprite>()->SetProgress(each.progress);
        EXPECT_NEAR(ring.Find("Line")->Get<Image>()->fillAmount, each.line, 1e-5f) << each.progress;
        EXPECT_NEAR(ring.Find("Track")->Get<Image>()->fillAmount, each.background, 1e-5f) << each.progress;
        EXPECT_EQ(ring.Find("End")->IsActive(), each.ends) << each.progress;
        // The cap follows the line as drawn, not the progress: for 0.96 it stands at -360 * 0.95 =
        // -342 degrees. Negative angles turn clockwise.
        EXPECT_NEAR(ring.Find("End")->LocalAngle(), -360 * each.line, 1e-3f) << each.progress;
        ring.Destroy();
    }
}

TEST_F(CalendarPartsTest, AGainLetsTheNextStepStartWhileItLandsButABumpAgainstAFullCounterDoesNot) {
    struct Case {
        const char* animation;
        int gained;
        const char* shown;
        // Both numbers are frames run since the start. For a real gain the task is done at 48,
        // before the count at 72, so the next step can overlap the landing. With nothing gained
        // the count comes first, at 54, and the task lasts until 84.
        int endsOnFrame;
        int countedOnFrame;
    };
    const Case cases[] = {
        {"NewHint", 3, "3", 48, 72},
        {"NewShield", 2, "2", 48, 72},
        {"NewShield", 0, "1", 84, 54},  // the day's shield found the counter full
    };
    SceneObject& rewards = Spawn(R"({"template": "Calendar/Rewards"})");
    RunFrame();
    for (const auto& [name, gained, shown, endsOnFrame, countedOnFrame] : cases) {
        SCOPED_TRACE(std::string(name) + " " + shown);
        SceneObject& animation = *rewards.Find(name);
        int counted = -1;
        int ended = -1;
        int frame = 0;
        // The callback runs inside RunFrame(), before the loop raises the frame number, hence the
        // + 1. The task is checked between frames, where the number already equals the frames run.
        Task<> gain = animation.Get<CalendarGainAnimation>()->PlayAnimation(gained, [&] { counted = frame + 1; });
        // The tag is set as soon as the animation is started, before any frame. A gain of 0 still
        // shows 1.
        EXPECT_EQ(animation.Find("Visuals/Tag/Count")->Get<Text>()->text, shown);
        // Either event may come first, so the loop waits for both. This also keeps the locals that
        // the callback refers to alive until it has run.
        for (; ended < 0 || counted < 0; ++frame) {
            if (gain.IsDone() && ended < 0) {
                ended = frame;
            }
            RunFrame();
        }
        EXPECT_EQ(ended, endsOnFrame);
        EXPECT_EQ(counted, countedOnFrame);
        // The visuals must hide themselves afterwards; the third case plays on the same object as
        // the second.
        RunSeconds(1);
        EXPECT_FALSE(animation.Find("Visuals")->IsActive());
    }
}

TEST_F(CalendarPartsTest, ASlideTurnedBackHalfwayTakesHalfTheTimeAndNoDelay) {
    SceneObject& group = Spawn(R"({
      "rect": { "size": 100 },
      "OffsetGroup": { "groupRoot": "Root", "showingPosition": [0, 0], "hidingPosition": [0, 100], "duration": 1, "delay": 0.5, "ease": "Linear" },
      "children": [{ "name": "Root", "rect": { "size": 10 } }]
    })");
    RunFrame();
    const Ref<SceneObject> root = group.Find("Root");
    EXPECT_EQ(root->RequireRect().AnchoredPosition(), Vec2(0, 100));

    auto& offset = *group.Get<OffsetGroup>();
    // The first argument chooses shown or hidden, the second skips the animation.
    offset.Set(true, false);
    RunSeconds(0.5f);
    EXPECT_EQ(root->RequireRect().AnchoredPosition(), Vec2(0, 100));  // the delay of a whole slide
    RunSeconds(0.5f);
    // After 0.5 s of delay and half of the 1 s slide, the root is halfway, at y = 50. The way back
    // should take 0.5 s, so 0.55 s is enough; another delay or a full-length slide would leave it
    // well short of 100.
    offset.Set(false, false);
    RunSeconds(0.55f);
    EXPECT_NEAR(root->RequireRect().AnchoredPosition().y, 100, 1);

    offset.Set(false, true);
    EXPECT_EQ(root->RequireRect().AnchoredPosition(), Vec2(0, 100));
}

TEST_F(CalendarPartsTest, CountingStarsTakesLongerForMoreOfThem) {
    SceneObject& indicator = Spawn(R"({ "template": "Calendar/SkinProgress" })");
    RunFrame();
    const auto& counter = *indicator.Get<CalendarGlumphSkinIndicator>();
    // The three values fit 0.5 s plus 0.1 s for each star counted, up to a limit of 1.5 s: 25
    // stars would otherwise take 3 s.
    EXPECT_FLOAT_EQ(counter.GetStarsCounterAnimationDuration(3, 3), 0.5f);
    EXPECT_FLOAT_EQ(counter.GetStarsCounterAnimationDuration(3, 4), 0.6f);
    EXPECT_FLOAT_EQ(counter.GetStarsCounterAnimationDuration(0, 25), 1.5f);
    EXPECT_EQ(CalendarGlumphSkinIndicator::GetBottomStringId(CollectionUnlockStatus::SlotType::Hook).Name(),
              "CALENDAR_GOAL_VISUALS_DESCRIPTION_HOOK");
}

TEST_F(CalendarPartsTest, AYearIsSummedOnceAllItsMonthsHaveBegun) {
    const LevelPackRegistry& registry = Registry();
    const DateTime start = registry.GetFirstLevelPack().packDate();
    // On the registry's first day the year still has months to come, so there is nothing to sum.
    EXPECT_TRUE(FetchYearStats(registry, Progress(), start).empty());

    // The first year of the registry ends in December; the whole of August is perfect, September has one day only.
    const DateTime august = start;
    for (int day = 0; day < 31; ++day) {
        Progress().GetLevelProgress(august.AddDays(day)).OnLevelCompletedDebug(10, 10, true, 1);
    }
    Progress().GetLevelProgress(august.AddMonths(1)).OnLevelCompletedDebug(10, 10, true, 1);

    // By March the next year has begun but is not complete, so just the first one is listed.
    const std::vector<OldYearInfo> years = FetchYearStats(registry, Progress(), DateTime(start.Year() + 1, 3, 1));
    ASSERT_EQ(years.size(), 1u);
    const OldYearInfo& first = years.front();
    EXPECT_EQ(first.year, start.Year());
    // 31 days of August and one of September make 32 levels of 10 stars each. The single September
    // day adds to the totals, but earns no bookmark.
    EXPECT_EQ(first.starsCollected, 320);
    EXPECT_EQ(first.medalsEarned, 32);
    EXPECT_EQ(first.crownsEarned, 32);
    EXPECT_EQ(first.dailyPlayBookmarksCount, 1);
    EXPECT_EQ(first.monthCompletedBookmarksCount, 1);
    EXPECT_EQ(first.monthPerfectBookmarksCount, 1);
}

class CarouselTest : public PlayerTest {
protected:
    /// Nine pages, on the fifth, as wide as the screen, and slowing as the calendar does.
    static InfiniteList& SpawnCarousel() {
        SceneObject& view = Spawn(
            R"({ "Canvas": {}, "rect": { "size": [1000, 1000] }, "TouchArea": {},
                      "InfiniteList": { "viewRect": ".", "decelerationRate": 0.036 } })");
        InfiniteList& list = *view.Get<InfiniteList>();
        // Index 4 leaves four pages on either side, so a fling of two pages cannot run into an
        // end.
        list.Initialize(9, 4);
        return list;
    }
};

TEST_F(CarouselTest, ASwipeOrAFlickPagesOnceAndOnlyAFastFlingAcrossThePageGoesFurther) {
    struct Case {
        float shareOfPage;
        int frames;  // of movement, at 60 a second
        int pages;
    };
    // Speed alone does not decide: half a page in 3 frames moves at 10 pages a second and turns
    // one page, while 0.85 in 6 frames moves at 8.5 and turns two. Distance alone does not either,
    // since 0.85 over 60 frames turns one. The slow drag of 0.08 falls back to where it was.
    const Case cases[] = {
        {0.2f, 3, 1},  {0.3f, 3, 1},   {0.5f, 3, 1},  {0.6f, 5, 1}, {0.35f, 6, 1},  {0.5f, 9, 1},
        {0.4f, 36, 1}, {0.08f, 30, 0}, {0.85f, 6, 2}, {0.9f, 3, 2}, {0.85f, 60, 1},
    };
    for (const auto& [share, frames, pages] : cases) {
        SCOPED_TRACE(testing::Message() << share << " of the page in " << frames << " frames");
        InfiniteList& list = SpawnCarousel();
        RunFrame();
        const Rect screen = ScreenRectOf(list.Object());
        // The drag is centred on the page and goes from right to left, which leads to higher
        // indices. The largest share, 0.9, runs from 0.95 to 0.05 and so stays on the screen.
        const Vec2 from = screen.PointAt({0.5f + share / 2, 0.5f});
        const Vec2 to = screen.PointAt({0.5f - share / 2, 0.5f});
        Input::PushPointerDown(0, from);
        RunFrame();
        for (int frame = 1; frame <= frames; ++frame) {
            Input::PushPointerMove(0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            RunFrame();
        }
        Input::PushPointerUp(0, to);
        RunSeconds(4);
        EXPECT_TRUE(list.IsResting());
        EXPECT_EQ(list.selectedIndex(), 4 + pages);
        // The old list goes, and a frame passes, before the next case spawns another over the same
        // part of the screen.
        list.Object().Destroy();
        RunFrame();
    }
}

TEST_F(CarouselTest, AFlickThatComesAndGoesWithinAFrameOfASlowWindowPagesOnce) {
    for (const float direction : {1.0f, -1.0f}) {
        InfiniteList& list = SpawnCarousel();
        RunFrame();
        const Rect screen = ScreenRectOf(list.Object());
        const Vec2 from = screen.PointAt({0.5f + direction * 0.1f, 0.5f});
        const Vec2 to = screen.PointAt({0.5f - direction * 0.1f, 0.5f});
        Input::PushPointerDown(0, from);
        RunFrame(0.05f);
        // Four moves and the release all arrive before the next frame, which lasts 0.05 s. A list
        // that looked at the pointer once a frame would miss the movement between press and
        // release.
        for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
            Input::PushPointerMove(0, Lerp(from, to, share));
        }
        Input::PushPointerUp(0, to);
        RunFrame(0.05f);
        RunSeconds(4);
        // Direction 1 drags left and ends on 5, direction -1 drags right and ends on 3.
        EXPECT_EQ(list.selectedIndex(), 4 + static_cast<int>(direction));
        list.Object().Destroy();
        RunFrame();
    }
}

TEST_F(CarouselTest, ASecondFlickWhileTheFirstStillGlidesPagesOnFromWhereItWasBound) {
    InfiniteList& list = SpawnCarousel();
    RunFrame();
    const Rect screen = ScreenRectOf(list.Object());
    const auto flick = [&] {
        Input::PushPointerDown(0, screen.PointAt({0.6f, 0.5f}));
        RunFrame();
        for (const float x : {0.55f, 0.5f, 0.45f}) {
            Input::PushPointerMove(0, screen.PointAt({x, 0.5f}));
            RunFrame();
        }
        Input::PushPointerUp(0, screen.PointAt({0.4f, 0.5f}));
        RunFrame();
    };
    flick();
    // Six frames are too few for the glide to finish. The second flick must count from page 5,
    // where the first was heading, and not from the position on screen, to end on 6.
    RunFrames(6);
    flick();
    RunSeconds(4);
    EXPECT_EQ(list.selectedIndex(), 6);
}

TEST_F(CalendarPartsTest, AFrameThatTakesNoTimeLeavesTheCarouselsGlideFinite) {
    SceneObject& view =
        Spawn(R"({ "Canvas": {}, "rect": { "size": [1000, 1000] }, "InfiniteList": { "viewRect": "." } })");
    InfiniteList& list = *view.Get<InfiniteList>();
    list.Initialize(5, 2);
    RunFrame();

    const Vec2 middle = ScreenRectOf(view).Center();
    const Vec2 quarterLeft = middle - Vec2(ScreenRectOf(view).Size().x / 4, 0);
    // The handlers are called directly, so the drag does not depend on pointer events being
    // delivered in a frame of no length.
    list.OnBeginDrag({.position = middle, .pressPosition = middle});
    list.OnDrag({.position = quarterLeft, .pressPosition = middle});
    // A speed taken as distance over frame time would divide a quarter of a page by zero here.
    // Once infinite or NaN, it would spread to the position and the list could not come to rest.
    RunFrame(0.0f);
    EXPECT_TRUE(std::isfinite(list.velocity()));
    // The release is followed by another empty frame, so the start of the glide meets the same
    // zero as the drag did.
    list.OnEndDrag({.position = quarterLeft, .pressPosition = middle});
    RunFrame(0.0f);
    EXPECT_TRUE(std::isfinite(list.velocity()));
    EXPECT_TRUE(std::isfinite(list.position()));

    RunFrames(240);
    EXPECT_TRUE(list.IsResting());
    // Position is measured in pages, so at rest it equals the selected index.
    EXPECT_FLOAT_EQ(list.position(), static_cast<float>(list.selectedIndex()));
    // Dragging left from page 2 may page on or fall back, but must not end on a lower page.
    EXPECT_GE(list.selectedIndex(), 2);
}

}  // namespace
}  // namespace Tandwick
