/*
 * Writes a finished event into the stored player data, opens a result screen on it, and checks
 * both the words shown and what the screen stored. The helpers fill the previous event and raise
 * the popup flag before they switch scenes, so the data is in place when the screen opens. The
 * tests then read the description from the active scene and the badges from Stored().
 */
#include <regex>
#include "Engine/Scene/SceneManager.h"

#include "Engine/Text/Text.h"
#include "Game/Scenes/Menu/MissionResult/MissionResultController.h"
#include "Game/Scenes/Menu/QuestResult/QuestResultController.h"
#include "Modules/Scenes/Scenes.h"
#include "Support/LiveEventTest.h"

namespace Tandwick {

using enum EventRankTypeId;

/// The quest's result screen, after event 2 ended with a stage that the friends' counts have settled.
class QuestResultTest : public LiveEventTest {
protected:
    static constexpr int kEndedEvent = 2;

    template <class Controller>
    void Open() {
        Scenes::SwitchTo<Controller>();
        RunUntil([] { return SceneManager::Get().ActiveScene().Name() == Controller::kSceneName; });
        // The scene's name only proves the switch, so thirty more frames give the screen time to
        // fill in its text.
        RunFrames(30);
    }

    void ShowMissions(int completed) {
        // The whole record is replaced, so fields not named here return to their defaults, the
        // processed flags among them.
        Stored().previous = EventData{.eventId = kEndedEvent, .completedMissions = completed};
        Services::Get<LiveEventsResultService>().ShouldShowMissionResultPopup = true;
        Open<MissionResultController>();
    }

    void Show(const BadgeStageData& stage, int activeFriends) {
        Stored().previous = EventData{.eventId = kEndedEvent, .lastKnownQuestBadgeStage = stage};
        auto& results = Services::Get<LiveEventsResultService>();
        results.ShouldShowQuestResultPopup = true;
        // The same stage goes into the stored event and into this cached result, which the screen
        // has emptied once it has processed it.
        results.questResult = CachedQuestResult{stage, activeFriends};
        Open<QuestResultController>();
    }

    /// Without its markup.
    static std::string Description() { return std::regex_replace(MarkedUpDescription(), std::regex("<[^>]*>"), ""); }

    static std::string MarkedUpDescription() {
        for (const auto& root : SceneManager::Get().ActiveScene().Roots()) {
            if (const Ref<SceneObject> description = root->FindInChildren("Description")) {
                return description->Get<Text>()->text;
            }
        }
        // Without a description the text is empty, so the substring checks fail instead of
        // crashing.
        return {};
    }

    static std::optional<EventRankTypeId> StoredBadge() {
        // Either the whole map or just this event's entry can be absent; at() would throw on a
        // missing entry, so both are ruled out first.
        const auto& badges = Stored().questBadge;
        if (!badges || !badges->contains(kEndedEvent)) {
            return std::nullopt;
        }
        return badges->at(kEndedEvent).typeId;
    }
};

TEST_F(QuestResultTest, ANewBadgeIsCollectedAndStoredAtOnce) {
    // The player brought 12 of the 16 elements, which leaves 4 for the other active player.
    Show({.activePlayersCount = 2,
          .elementsCollected = 16,
          .elementCollectedByPlayer = 12,
          .requiredElements = 10,
          .rank = Bronze},
         1);
    EXPECT_THAT(Description(), testing::HasSubstr("picked up"));
    EXPECT_THAT(Description(), testing::HasSubstr("together"));
    EXPECT_EQ(StoredBadge(), Bronze);
    EXPECT_TRUE(Stored().previous->isQuestResultProcessed);
    EXPECT_FALSE(Services::Get<LiveEventsResultService>().questResult);

    Relaunch();
    LiveEventsManager::Register();
    EXPECT_EQ(StoredBadge(), Bronze) << "committed with the result";
}

TEST_F(QuestResultTest, ABetterBadgeHeldAlreadyIsKept) {
    // Gold is in place before the screen opens with a Silver stage, so a plain overwrite would
    // show up as Silver.
    Stored().questBadge.emplace()[kEndedEvent] = {.typeId = Gold};
    Show({.activePlayersCount = 1,
          .elementsCollected = 35,
          .elementCollectedByPlayer = 35,
          .requiredElements = 30,
          .rank = Silver},
         0);
    EXPECT_THAT(Description(), testing::HasSubstr("You keep your"));
    EXPECT_THAT(Description(), testing::HasSubstr("Gold"));
    EXPECT_EQ(StoredBadge(), Gold);
}

TEST_F(QuestResultTest, OneMissionEarnsTheFirstMissionBadgeUnlessABetterOneIsHeld) {
    ShowMissions(1);
    EXPECT_EQ(Description(), "You completed 1 mission and earned the Bronze Mission Badge!");
    ASSERT_TRUE(Stored().missionBadge && Stored().missionBadge->contains(kEndedEvent));
    EXPECT_TRUE(Stored().previous->isMissionResultProcessed);

    // Raising the stored badge by hand makes the second opening meet a better one than a single
    // mission earns.
    Stored().missionBadge->at(kEndedEvent).typeId = Gold;
    Stored().previous->isMissionResultProcessed = false;
    ShowMissions(1);
    EXPECT_EQ(Description(), "One mission done! You keep your Gold Mission Badge.");
    EXPECT_EQ(Stored().missionBadge->at(kEndedEvent).typeId, Gold);
}

}  // namespace Tandwick
