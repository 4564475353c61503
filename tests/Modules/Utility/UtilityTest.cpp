/*
 * Checks small helpers for lists, random draws, enums, bit masks, times, rectangles and two
 * components against values worked out by hand. The random tests either replay a seeded stream
 * draw by draw or count thousands of draws and allow a margin. The component tests spawn objects
 * from JSON, run frames and read the result back.
 */
#include "Modules/Utility/AlwaysRotate.h"
#include "Modules/Utility/ButtonExposed.h"
#include "Modules/Utility/EnumInfo.h"
#include "Modules/Utility/Layers.h"
#include "Modules/Utility/RandomExtensions.h"
#include "Modules/Utility/RectTransformExtensions.h"
#include "Modules/Utility/Sequences.h"
#include "Modules/Utility/TimeExtensions.h"
#include "Modules/Utility/WeightedRandomBag.h"
#include "Support/EngineTest.h"
#include "Support/Fingers.h"

namespace Tandwick {
namespace {

using namespace std::chrono_literals;

// High is declared first but has the largest value, so names in declaration order would differ
// from names sorted by value.
enum class Gear { High = 5, Low = 1, Middle = 3 };
BOOST_DESCRIBE_ENUM(Gear, High, Low, Middle)

using UtilityTest = EngineTest;

TEST_F(UtilityTest, ListSearchesPreferTheFirstOfEquals) {
    const std::vector<std::string> words{"ab", "cde", "fgh", "i", "j"};
    const auto length = [](const std::string& word) { return word.size(); };
    const auto isLong = [](const std::string& word) { return word.size() == 3; };

    // "cde" and "fgh" share the length 3, "i" and "j" the length 1, so a comparison that let
    // equals replace the best so far would return the later word.
    EXPECT_EQ(MaxBy(words, length), "cde");
    EXPECT_EQ(MinBy(words, length), "i");
    EXPECT_EQ(MaxBy(std::vector<std::string>(), length), "");
    EXPECT_EQ(FindIndex(words, isLong), 1);
    EXPECT_EQ(FindLastIndex(words, isLong), 2);
    EXPECT_EQ(FindLastIndex(words, &std::string::empty), -1);
    EXPECT_EQ(ClampedAt(words, -4) + ClampedAt(words, 9), "abj");

    std::vector<std::string> asked;
    // Recording each word shows that the key is computed once per element and in list order.
    const auto countedLength = [&](const std::string& word) {
        asked.push_back(word);
        return word.size();
    };
    EXPECT_EQ(MinBy(words, countedLength), "i");
    EXPECT_EQ(asked, words);
}

TEST_F(UtilityTest, AShuffleDrawsOnlyAsFarAsItIsWalked) {
    std::vector<int> list{1, 2, 3, 4, 5};
    std::vector<int> walked;
    // The list is shuffled in place from its end: each drawn item is swapped to the last place
    // still open, so the walk ends up as the reverse of the list.
    for (const int item : ShuffleModifying(list)) {
        walked.push_back(item);
    }
    EXPECT_TRUE(std::ranges::equal(walked, std::views::reverse(list)));

    // Taking two of five makes two draws: the stream goes on as if they were the only ones.
    const std::vector<int> source{1, 2, 3, 4, 5};
    Random::Seed(3);
    const auto shuffled = Shuffle(source);
    auto first = shuffled.begin();
    // Braces evaluate from left to right, so the first item is read before the iterator moves on;
    // the two draws below rely on the same rule.
    const int firstTwo[] = {*first, *++first};
    const int next = Random::Range(0, 1000);
    Random::Seed(3);
    const int draws[] = {Random::Range(0, 5), Random::Range(0, 4)};
    EXPECT_EQ(Random::Range(0, 1000), next);
    std::vector<int> afterFirst = source;
    // Replays the first step by hand: the last item fills the place of the drawn one, and the
    // second draw picks among the four that are left.
    std::swap(afterFirst[4], afterFirst[draws[0]]);
    EXPECT_EQ(firstTwo[0], source[draws[0]]);
    EXPECT_EQ(firstTwo[1], afterFirst[draws[1]]);
    EXPECT_EQ(source, (std::vector{1, 2, 3, 4, 5}));

    EXPECT_EQ(std::vector<int>(Shuffle(std::vector<int>())), std::vector<int>());
    EXPECT_EQ(std::vector<int>(Shuffle(std::array{7})), std::vector<int>{7});
}

TEST_F(UtilityTest, RandomDrawsAreFair) {
    constexpr int kDraws = 6000;
    WeightedRandomBag<char> bag;
    EXPECT_EQ(bag.GetRandom(), '\0');
    // Out of a total weight of 4.00005 this item can expect about 0.075 of the 6000 draws, so the
    // quarter counted for 'a' is not disturbed.
    bag.Add('x', 0.00005);
    bag.Add('a', 1.0);
    bag.Add('b', 3.0);
    RandomGenerator own(7);

    std::map<std::vector<int>, int> orders;
    int drawsOfA = 0;
    int heads = 0;
    for (int i = 0; i < kDraws; ++i) {
        ++orders[Shuffle(std::array{1, 2, 3})];
        drawsOfA += bag.GetRandom() == 'a';
        heads += NextCoinFlip(own);
    }

    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        // Each margin here is about 3.5 standard deviations; for one order of six that is
        // sqrt(6000 * 1/6 * 5/6), or about 29, against 100.
        EXPECT_NEAR(count, kDraws / 6, 100);
    }
    EXPECT_NEAR(drawsOfA, kDraws / 4, 120);
    EXPECT_NEAR(heads, kDraws / 2, 140);

    std::vector<int> pile{1, 2};
    EXPECT_EQ(CutRandom(pile) + CutRandom(pile) + CutRandom(pile) + TakeRandom(pile), 3);
}

TEST_F(UtilityTest, EnumsBitsAndTimesWrapAround) {
    EXPECT_THAT(EnumInfo<Gear>::Names, testing::ElementsAre("Low", "Middle", "High"));
    EXPECT_EQ(NextValue(Gear::Low), Gear::Middle);
    EXPECT_EQ(NextValue(Gear::High), Gear::Low);
    // 2 is the value of no enumerator, so the search leads to the first one and not to the next
    // larger.
    EXPECT_EQ(NextValue(Gear{2}), Gear::Low);

    // A layer number counts modulo 32, and 37 - 32 = 5.
    EXPECT_TRUE(ContainsLayer(1 << 5, 37));
    EXPECT_EQ(BitsCount(-1), 0);

    // A range whose start is later than its end runs over midnight.
    EXPECT_TRUE(IsBetween(1h, 22h, 2h));
    EXPECT_FALSE(IsBetween(12h, 22h, 2h));
    EXPECT_EQ(GetDayNumberFromMonday(DateTime(2026, 12, 27)), 7);
}

TEST_F(UtilityTest, RectanglesStretchAndInset) {
    SceneObject& parent = Spawn(R"({"rect": {"size": [1000, 200]}, "children": [{"rect": "stretch"}]})");
    RectTransform& rect = parent.Child(0).RequireRect();

    StretchHorizontallyByPercent(rect, 10, 40, 5.0f, 15.0f, true);
    SetTop(rect, 30.0f);

    // 10 and 40 percent of 1000 are 100 and 400; the insets move them to 100 + 5 and 400 - 15. The
    // parent's upper edge is at 100, and 30 below it is 70.
    EXPECT_NEAR(rect.WorldCorners()[0].x, 105.0f, 0.01f);
    EXPECT_NEAR(rect.WorldCorners()[2].x, 385.0f, 0.01f);
    EXPECT_NEAR(rect.WorldCorners()[2].y, 70.0f, 0.01f);
}

TEST_F(UtilityTest, ARotatorTurnsAboutOneAxisOrNotAtAll) {
    SceneObject& spinning = Spawn(R"({"AlwaysRotate": {"axis": "Z", "rotationSpeed": 30}})");
    SceneObject& still = Spawn(R"({"AlwaysRotate": {"axis": 3}})");

    RunSeconds(2.0f);

    EXPECT_NEAR(spinning.LocalAngle(), 60.0f, 0.01f);
    EXPECT_EQ(still.LocalEulerAngles(), Vec3(0.0f));
}

using ExposedButtonTest = WithFingers<>;

TEST_F(ExposedButtonTest, SaysOnlyInTheFrameOfThePressThatItWasPressedThen) {
    // Asks the button once per update, as game code would, and keeps every answer in frame order.
    struct Poller final : Component {
        void OnUpdate() override { pressedThisFrame.push_back(button->isPressedThisFrame()); }

        Ref<ButtonExposed> button;
        std::vector<bool> pressedThisFrame;
    };
    SceneObject& canvas =
        Spawn(R"({"Canvas": {}, "children": [{"rect": {"size": [400, 200]}, "Image": {}, "ButtonExposed": {}}]})");
    Poller& poller = canvas.Add<Poller>();
    poller.button = canvas.Child(0).Get<ButtonExposed>();
    RunFrame();
    poller.pressedThisFrame.clear();

    Down(MiddleOf(canvas.Child(0)));
    RunFrame();
    Up(MiddleOf(canvas.Child(0)));
    Down(MiddleOf(canvas.Child(0)));

    // A finger call runs a frame of its own, so there are four answers: the press, the frame in
    // which it is held, the release and the second press.
    EXPECT_THAT(poller.pressedThisFrame, testing::ElementsAre(true, false, false, true));
}

}  // namespace
}  // namespace Tandwick
