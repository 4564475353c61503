/*
 * Checks how the collection screen starts: its entrance holds back touches until it has played
 * once, and a plain rule picks the page to open on. The first test runs the real scene and looks
 * for the animation helper after each step, while the second calls the static chooser with no
 * scene at all.
 */
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Scenes/Menu/Collection/CollectionMenuAnimationHelper.h"
#include "Game/Scenes/Menu/Collection/CollectionMenuController.h"
#include "Game/Scenes/Menu/Collection/CollectionsContainer.h"
#include "Modules/Scenes/Scenes.h"
#include "Support/GameSceneTest.h"

namespace Tandwick {
namespace {

class CollectionScreenTest : public GameSceneTest {};

TEST_F(CollectionScreenTest, TheScreenTakesTouchesOnceItsEntranceHasPlayedAndDoesNotReplayIt) {
    RunUntil([] { return !Scenes::IsSomeSceneCurrentlyLoading(); });
    Scenes::SwitchTo<CollectionMenuController>({});
    Ref<CollectionMenuAnimationHelper> found;
    // Polls for the helper so as to subscribe before the entrance ends; a fixed wait could miss
    // the event counted below.
    ASSERT_TRUE(RunUntil([&] {
        for (const Ref<SceneObject>& root : SceneManager::Get().AllRoots()) {
            if (const auto helper = root->Get<CollectionMenuAnimationHelper>()) {
                found = helper;
            }
        }
        return bool(found);
    }));
    CollectionMenuAnimationHelper& helper = *found;
    int appeared = 0;
    const Subscription counting = helper.onMenuAppeared.Connect([&] { ++appeared; });
    const Ref<SceneObject> blocker = helper.Object().Find("TouchBlocker");
    EXPECT_TRUE(blocker->IsActive());

    RunSeconds(1);
    EXPECT_EQ(appeared, 1);
    EXPECT_FALSE(blocker->IsActive());
    // With no clip left on the player there is nothing for it to start again.
    EXPECT_FALSE(helper.Object().Get<ClipPlayer>()->clip);
}

TEST_F(CollectionScreenTest, TheFirstPageIsTheDesiredOneElseTodaysElseTheLast) {
    struct Case {
        std::optional<int> desired;
        std::optional<int> today;
        int page;
    };
    // There are 8 pages, so 0 to 7 are valid: 9 gives way to today's 5, and -1 with no today to
    // the last, 7.
    const Case cases[] = {
        {3, 5, 3},
        {9, 5, 5},  // not a page
        {std::nullopt, 5, 5},
        {std::nullopt, std::nullopt, 7},
        {-1, std::nullopt, 7},
    };
    for (const auto& [desired, today, page] : cases) {
        EXPECT_EQ(CollectionsContainer::ChooseFirstPage(desired, today, 8), page);
    }
    EXPECT_FALSE(Logged("Can't decide what collection to show."));
    // A today that is no page differs from none at all: it falls to page 0 and is logged.
    EXPECT_EQ(CollectionsContainer::ChooseFirstPage(std::nullopt, 8, 8), 0);
    EXPECT_TRUE(Logged("Can't decide what collection to show."));
}

}  // namespace
}  // namespace Tandwick
