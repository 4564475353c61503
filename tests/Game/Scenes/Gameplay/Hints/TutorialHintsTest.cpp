/*
 * Plays the tutorial levels by touch and checks that each hint is visible before the player acts
 * and hidden right after. Taps and swipes are aimed at fixed places in the levels, so moving an
 * element there means changing the numbers here.
 */
#include <optional>

#include "Game/Scenes/Gameplay/Hints/HandPlaced/GameplayHint.h"
#include "Support/LevelTest.h"

namespace Tandwick {
namespace {

/// The tutorials' pointers give way as soon as the player has done what they point at, not at some later step.
class TutorialHintsTest : public LevelTest {
protected:
    const GameplayHint& Hint(std::string_view name) const { return Named<GameplayHint>(name); }
};

TEST_F(TutorialHintsTest, AnElementsHintHidesWhenThatElementIsUsed) {
    struct Case {
        std::string_view level;
        std::string_view hint;
        /// A swipe that brings the hint up, when its timer alone does not.
        std::optional<std::pair<Vec2, Vec2>> cut;
        // Where the element is that the hint points at; using it must hide the hint.
        Vec2 tap;
    };
    const Case cases[] = {
        {"TutorialFeb", "SwitchOn", {}, {7, 0}},
        {"TutorialMar", "Shoot", {}, {0, 11}},
        {"TutorialAug", "Puff", {{{-6, -3}, {-2, -3}}}, {-8, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Load(c.level);
        RunSeconds(0.7f);
        // Only the row with a cut needs the player to act before its hint comes up; the others
        // rely on the wait above.
        if (c.cut) {
            Swipe(c.cut->first, c.cut->second);
            RunUntil([&] { return Hint(c.hint).IsShown(); }, 10.0f);
        }
        ASSERT_TRUE(Hint(c.hint).IsShown());
        EXPECT_FALSE(Hint(c.hint).IsHidden());
        Tap(c.tap);
        // Two steps are all the hint gets to react to the tap.
        Step(2);
        EXPECT_TRUE(Hint(c.hint).IsHidden());
    }
}

TEST_F(TutorialHintsTest, TheMagnetsSecondHintHidesWhenItIsSwitchedOff) {
    Load("TutorialFeb");
    Step(50);
    Tap({7, 0});
    Step(78);
    Swipe({-8.5, 8}, {-3, 10.5}, 6);
    // Asserted, because a hint that never came up would make the check after the tap meaningless.
    ASSERT_TRUE(RunUntil([&] { return Hint("SwitchOff").IsShown(); }, 10.0f));
    Tap({7, 0});
    Step(2);
    EXPECT_TRUE(Hint("SwitchOff").IsHidden()) << "well before Glumph eats";
    // The hint must have hidden because of the tap and not because the level was won.
    EXPECT_FALSE(IsWon());
}

TEST_F(TutorialHintsTest, TheHalvesHintHidesOnceTheyAreOne) {
    Load("TutorialSep");
    RunSeconds(0.5f);
    ASSERT_TRUE(Hint("Halves").IsShown());
    Swipe({-6.5, 12.6}, {-2.5, 12.6});
    EXPECT_TRUE(RunUntil([&] { return Hint("Halves").IsHidden(); }, 5.0f))
        << "the halves join long before the lower twines are cut";
}

}  // namespace
}  // namespace Tandwick
