/*
 * Follows an event level's completion animation through the notification manager: queued behind
 * another notification, asked for twice, and cut off when the manager is destroyed. The indicator
 * exists from the start of each test, while the manager is spawned by the test itself, so the two
 * can come and go separately. Display times tell the two forms apart: 1 second when others are
 * waiting, 1.8 seconds when it has the manager to itself.
 */
#include "Game/Scenes/Gameplay/Notifications/GameplayNotificationManager.h"
#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/EventLevelIndicator.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Support/LiveEventTest.h"

namespace Tandwick {

using testing::ElementsAre;
using testing::FloatEq;

namespace {

class EventLevelIndicatorTest : public LiveEventTest {
protected:
    static GameplayNotificationManager& SpawnNotifications() {
        return *Spawn(R"({"Canvas": {}, "GameplayNotificationManager": {
            "notificationContainer": ".", "config": "GameplayNotificationConfig"}})")
                    .Get<GameplayNotificationManager>();
    }

    // Gives the manager something to show, so that whatever is asked for next has to queue. A
    // manager must have been spawned before.
    static void TellMission() {
        const MissionNotificationPayload payload{.Mission = {.missionId = EventMissionTypeId::EVENT_MISSION_TIME}};
        ObjectTracker::GetAny<GameplayNotificationManager>()->ShowNotification(
            GameplayNotificationFactory::Create(GameplayNotificationType::Mission, payload));
    }

    EventLevelIndicator& m_indicator =
        *Spawn(R"({"Canvas": {}, "children": [{"name": "Row", "template": "Tutorial/EventCounter"}]})")
             .Find("Row")
             ->Get<EventLevelIndicator>();
};

}  // namespace

TEST_F(EventLevelIndicatorTest, BehindAnotherNotificationItIsQueuedOnceAndShort) {
    GameplayNotificationManager& notifications = SpawnNotifications();
    m_indicator.Init(2, 4, CounterIndicatorType::Event, false);
    TellMission();
    m_indicator.PlayCurrentEventLevelCompletedAnimation();
    // Asking again while the first request still waits must not add a second entry.
    m_indicator.PlayCurrentEventLevelCompletedAnimation();
    EXPECT_THAT(notifications.GetQueuedNotificationsDisplayTimes(), ElementsAre(FloatEq(1.0f)));

    // The queue empties when the mission's notification is over and the indicator's own becomes
    // the active one.
    RunUntil([&] { return notifications.GetQueuedNotificationsDisplayTimes().empty(); });
    EXPECT_THAT(notifications.GetActiveNotificationDisplayTime(), FloatEq(1.0f));
    // The same holds while it is being shown: a further request is dropped, not queued.
    m_indicator.PlayCurrentEventLevelCompletedAnimation();
    EXPECT_TRUE(notifications.GetQueuedNotificationsDisplayTimes().empty());
    RunUntil([&] { return !notifications.hasPendingNotifications(); });
}

TEST_F(EventLevelIndicatorTest, ALevelThatGoesWhileItPlaysLeavesItFreeForTheNext) {
    m_indicator.Init(1, 4, CounterIndicatorType::Event, false);
    // Without a manager there is nothing to play on. The call must neither fail nor leave the
    // indicator believing that it is busy.
    m_indicator.PlayCurrentEventLevelCompletedAnimation();
    ASSERT_FALSE(ObjectTracker::GetAny<GameplayNotificationManager>());

    SceneObject& first = SpawnNotifications().Object();
    m_indicator.PlayCurrentEventLevelCompletedAnimation();
    RunSeconds(0.5f);
    // Half a second into the 1.8 the manager goes, so the animation cannot reach its normal end.
    // If the indicator still counted as playing, the request to the next manager would be ignored.
    first.Destroy();
    RunSeconds(0.1f);

    GameplayNotificationManager& next = SpawnNotifications();
    m_indicator.PlayCurrentEventLevelCompletedAnimation();
    RunSeconds(0.5f);
    ASSERT_TRUE(next.hasPendingNotifications());
    // Nothing else was waiting, so it takes the full form.
    EXPECT_THAT(next.GetActiveNotificationDisplayTime(), FloatEq(1.8f));
}

}  // namespace Tandwick
