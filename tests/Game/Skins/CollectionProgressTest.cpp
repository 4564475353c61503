/*
 * Checks what the player is told about unlocked collection items: two badges for new unlocks and
 * the progress texts of the collection. Levels are passed on chosen days, a badge is asked for,
 * its screen is reported as shown, and the badge is asked for again. The player's progress and
 * what has been seen are stored apart, and relaunches check that both come back from storage.
 */
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Menu/Collection/CollectionTexts.h"
#include "Game/Skins/Badges/SeenCounts.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Storage/IStorage.h"
#include "Support/PlayerTest.h"

namespace Tandwick {
namespace {

using testing::StartsWith;

class CollectionProgressTest : public PlayerTest {
protected:
    static auto& Items() { return Services::Get<IStorage>().GetRef<NewItemUnlockedBadgeLogic>(); }
    static auto& Stars() { return Services::Get<IStorage>().GetRef<NewStarUnlockedBadgeData>(); }
    static const ProtectedTime& Clock() { return Services::Get<ProtectedTime>(); }

    // Passes yesterday first and then goes back a day at a time, leaving today out. A later call
    // starts from yesterday again, so PassDays(5) after PassDays(3) brings only the fourth and
    // fifth day as new ones.
    static void PassDays(int count) {
        for (int daysAgo = 1; daysAgo <= count; ++daysAgo) {
            Pass(daysAgo);
        }
    }
};

TEST_F(CollectionProgressTest, EachBadgeShowsUntilItsOwnScreenHasBeenSeen) {
    EXPECT_FALSE(Items().ShouldShowNewItemUnlockedBadge());
    EXPECT_FALSE(Stars().ShouldShowNewSkinUnlockedBadge());

    PassDays(3);
    EXPECT_TRUE(Items().ShouldShowNewItemUnlockedBadge());
    Items().OnCollectionsScreenShown();
    Services::Get<PlayerProgress>().CommitProgress();
    Services::Get<IStorage>().Commit<NewItemUnlockedBadgeLogic>();
    Relaunch();
    EXPECT_EQ(Items().TryGetItemsSeenAmount(), 1);
    EXPECT_FALSE(Items().ShouldShowNewItemUnlockedBadge());
    EXPECT_TRUE(Stars().ShouldShowNewSkinUnlockedBadge());

    Stars().OnStarSkinsScreenShown();
    PassDays(5);
    EXPECT_TRUE(Items().ShouldShowNewItemUnlockedBadge());
    EXPECT_FALSE(Stars().ShouldShowNewSkinUnlockedBadge());
}

TEST_F(CollectionProgressTest, WhatWasSeenOutlivesAGameThatIsKilledBeforeItPauses) {
    PassDays(3);
    Services::Get<PlayerProgress>().CommitProgress();
    // Nothing is committed by the test after these two calls, so what was seen has to reach the
    // storage through the calls themselves.
    Items().OnCollectionsScreenShown();
    Stars().OnStarSkinsScreenShown();
    Relaunch();
    EXPECT_FALSE(Items().ShouldShowNewItemUnlockedBadge());
    EXPECT_FALSE(Stars().ShouldShowNewSkinUnlockedBadge());
}

TEST_F(CollectionProgressTest, AnItemUnlockedInJanuaryRaisesTheBadgeThoughLastYearsMonthsLeaveTheCalendar) {
    const auto passThreeDays = [](int year, int month) {
        for (int day = 1; day <= 3; ++day) {
            Progress().GetLevelProgress(DateTime(year, month, day, 12)).OnLevelCompletedDebug(10, 10, true, 1);
        }
    };
    SetDate({2026, 12, 20, 12});
    passThreeDays(2025, 3);
    Items().OnCollectionsScreenShown();
    ASSERT_EQ(Items().TryGetItemsSeenAmount(), 1);

    SetDate({2027, 1, 10, 12});
    passThreeDays(2027, 1);
    EXPECT_TRUE(Items().ShouldShowNewItemUnlockedBadge());
    Items().OnCollectionsScreenShown();
    // March's item and January's together. The badge could rise because the total went from 1 to
    // 2, which needs the item of March 2025 to be counted still.
    EXPECT_EQ(Items().TryGetItemsSeenAmount(), 2);
}

TEST_F(CollectionProgressTest, AMonthNamesItsNextItemAndOtherPagesCountTheMonthsSoFar) {
    PassDays(3);
    const LevelPackDescription october = TodayLevel().levelPack();
    EXPECT_EQ(CollectionTexts::ForMonth(october, Progress(), Registry(), Clock()),
              "20 <sprite name=\"TextIconStar\"> to go for the rope");
    EXPECT_THAT(CollectionTexts::ForMonth(*october.TryGetNextMonthLevelPack(), Progress(), Registry(), Clock()),
                StartsWith("1 of 18 "));

    // Two anniversary years add three to both numbers: 1 of 18 becomes 4 of 21.
    Progress().anniversaryYearsUnlocked = 2;
    EXPECT_THAT(CollectionTexts::ForMonth(LevelPackDescription::invalid(), Progress(), Registry(), Clock()),
                StartsWith("4 of 21 "));
}

}  // namespace
}  // namespace Tandwick
