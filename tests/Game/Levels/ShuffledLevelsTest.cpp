/*
 * Checks the order in which past levels are offered for replay, with the clock set to 3 August
 * 2024 so that there are three days to choose from.
 */
#include "Game/Levels/ShuffledLevels.h"

#include "Modules/Storage/IStorage.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

using testing::ElementsAre;

class ShuffledLevelsTest : public PlayerTest {
protected:
    ShuffledLevelsTest() { SetDate({2024, 8, 3, 12}); }

    // Builds a new object for each choice, so the turn taking has to live in the storage.
    static ShuffledLevels Shuffled() {
        return {Services::Get<IStorage>(), Services::Get<PlayerProgress>(), Services::Get<LevelPackRegistry>()};
    }

    /// The days of the month.
    static std::vector<int> Choose(int times) {
        std::vector<int> days;
        while (std::ssize(days) < times) {
            days.push_back(Shuffled().SelectNextLevel().levelDate().Day());
        }
        return days;
    }
};

TEST_F(ShuffledLevelsTest, PrefersTheUntriedThenTheUnfinishedAndTakesTurns) {
    Pass(2, 5);
    Pass(0, 5);
    // The 1st and 3rd have been tried, so the 2nd comes up until it is passed. The other two,
    // still unfinished, then alternate, and once all are finished the three go round in order.
    EXPECT_THAT(Choose(2), ElementsAre(2, 2));
    Pass(1, 10);
    EXPECT_THAT(Choose(4), ElementsAre(1, 3, 1, 3));
    Pass(2, 10);
    Pass(0, 10);
    Shuffled().Reset();
    EXPECT_THAT(Choose(5), ElementsAre(1, 2, 3, 1, 2));
}

TEST_F(ShuffledLevelsTest, HasNothingToOfferBeforeTheStart) {
    SetDate({2024, 7, 1});
    EXPECT_FALSE(Shuffled().SelectNextLevel().isValid());
}

}  // namespace
}  // namespace Tandwick
