/*
 * Checks how quest items reach the stored badge stage from three sides: the player's runs, the
 * friends' totals and the passing of days. Items are first collected per level in the QuestManager
 * and applied to the stored stage afterwards, while friends' figures arrive through
 * UpdateFriendsInfo or a refresh from the menu. The stage's rank and goal follow from the number
 * of players and the items they hold together.
 */
#include "Support/LiveEventTest.h"

namespace Tandwick {

using enum EventRankTypeId;

/// Alone, the goals are 10, 30, 60 and 100.
class QuestManagerTest : public LiveEventTest {
protected:
    static QuestManager& Quest() { return Events().quest; }
    // Looks the stage up anew at each call, since moving events on may replace the quest. A quest
    // with a stage must be stored, as neither optional is checked.
    static BadgeStageData& Stage() { return *Stored().quest->badgeStageData; }
};

TEST_F(QuestManagerTest, TheKindChangesAtMidnightAndTheItemsStay) {
    FinishRunWithItems(4);
    const QuestElementTypeId kind = Stored().quest->Id;
    Quest().SaveElementPosition("Level", 0, {});
    // Still inside the event that ends on 18 October, so only the day changes: the kind of quest
    // and the element positions go, the 4 items stay.
    SetDate({2024, 10, 16});
    MoveEventsOn();

    EXPECT_NE(Stored().quest->Id, kind);
    EXPECT_FALSE(Quest().elementsPlace);
    EXPECT_EQ(Stage().elementCollectedByPlayer, 4);
    // The day before the rotation starts counts backwards and wraps to its last entry.
    EXPECT_EQ(Quest().GetQuestIdForDate({2024, 7, 31}), Quest().config().dailyQuestRotation.back());
}

TEST_F(QuestManagerTest, TheStageFollowsTheFriendsUpAndDown) {
    struct Step {
        int players, items;
        EventRankTypeId rank;
        int goal;
        std::size_t posts;
    };
    const auto& posts = Collect<QuestBalanceChanged>();
    // The rank is the goal being worked towards: 45 items are past 30, so two players aim for Gold
    // at 60. A third player raises the Bronze goal from 10 to 13, and six raise Silver to 60,
    // which takes 44 items back from Gold. 500 items stay at the last goal. The first update posts
    // nothing; later ones post even when only the total moved, as from 45 to 44.
    for (const Step& step : {Step{2, 9, Bronze, 10, 0}, Step{3, 9, Bronze, 13, 1}, Step{2, 45, Gold, 60, 2},
                             Step{2, 44, Gold, 60, 3}, Step{6, 44, Silver, 60, 4}, Step{2, 500, Diamond, 100, 5}}) {
        EXPECT_TRUE(Quest().UpdateFriendsInfo(Stored(), step.players, step.items, false));
        EXPECT_EQ(std::tuple(Stage().rank, Stage().requiredElements, posts.size()),
                  std::tuple(step.rank, step.goal, step.posts));
    }
}

TEST_F(QuestManagerTest, WithinARunALevelCountsOnceAndNeverLowersTheTotal) {
    const auto apply = [](std::initializer_list<std::pair<const char*, int>> levels) {
        for (const auto& [level, items] : levels) {
            Quest().CollectItems(level, items);
        }
        (void)Quest().TryApplyCollectedItems(Stored());
        return Stage().elementCollectedByPlayer;
    };
    EXPECT_EQ(apply({{"A", 2}, {"B", 3}, {"C", 1}}), 6);
    EXPECT_EQ(apply({{"A", 1}}), 6);
    EXPECT_EQ(apply({{"B", 4}}), 7);
    // A preview: A 2, B 4 and C 3 instead of 1 make 9. It stores nothing, since after the reset A
    // adds its 2 to a total of 7.
    EXPECT_EQ(Quest().GetItemsCollectedAtSequence("C", 3), 9);
    Quest().ResetSequenceCollectedItems();
    EXPECT_EQ(apply({{"A", 2}}), 9);
}

TEST_F(QuestManagerTest, TheMenuRefreshesHourlyAndCountsOnlyFriendsWithItems) {
    AddQuestFriend("Ann", 7);
    AddQuestFriend("Idle", 0);
    FinishRunWithItems(4);
    const auto refresh = [this] {
        // No standing comes back within the hour, and the lambda is then false without applying
        // anything. That is why Bob's item shows only after the clock moves: 4 + 7 = 11 first,
        // then 12.
        const auto standing = Finish(Quest().RefreshQuestLeaderboardDataFromMainMenu(Now(), true));
        return standing && Quest().ApplyFriendsStanding(Stored(), *standing);
    };
    EXPECT_TRUE(refresh());
    EXPECT_EQ(std::tuple(Stage().activePlayersCount, Stage().elementsCollected), std::tuple(2, 11));

    AddQuestFriend("Bob", 1);
    EXPECT_FALSE(refresh());
    EXPECT_EQ(Stage().elementsCollected, 11);
    SetDate(Now().AddHours(1));
    EXPECT_TRUE(refresh());
    EXPECT_EQ(Stored().current->lastKnownQuestBadgeStage->elementsCollected, 12);
}

TEST_F(QuestManagerTest, ABoardThatLagsBehindTakesNothingFromThePlayer) {
    FinishRunWithItems(9);
    // The last argument is the player's own count on the board. The higher of it and the stored
    // one wins, so 0 leaves 9 alone and 12 raises it.
    EXPECT_TRUE(Quest().UpdateFriendsInfo(Stored(), 1, 0, false, 0));
    EXPECT_EQ(Stage().elementCollectedByPlayer, 9);
    EXPECT_TRUE(Quest().UpdateFriendsInfo(Stored(), 1, 0, false, 12));
    EXPECT_EQ(Stage().elementCollectedByPlayer, 12);
}

}  // namespace Tandwick
