/*
 * Drives the notifications manager through asking for permission, scheduling, and delivery while
 * the game is paused. The fixture gives the manager a fake display, answers the system dialog in
 * the player's place and moves the clock by hand, so hours pass without waiting. Scheduling needs
 * an allowed permission first, which is why most tests begin with AskAndAnswer. Results are read
 * from the titles on the fake display, from the log and from the manager's own state.
 */
#include "Modules/LocalNotifications/LocalNotificationsManager.h"

#include "Engine/Core/Application.h"
#include "Engine/Storage/Preferences.h"
#include "Platform/Dialogs/SystemDialog.h"
#include "Platform/Notifications/NotificationPermission.h"
#include "Support/GameTest.h"
#include "Support/TimeZone.h"

namespace Tandwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the titles now on display, so a test sees both what was shown and what was dismissed. The
// title "Broken" makes Show throw, which lets a test check that one failing notification does not
// hold up the others.
struct FakeDisplay final : INotificationDisplay {
    bool Show(const Notification& notification) override {
        if (notification.title == "Broken") {
            throw std::runtime_error("no bus");
        }
        titles.push_back(notification.title);
        return true;
    }

    void DismissAll() override { titles.clear(); }
    // The exchange leaves nullopt behind, so a click is handed out once.
    std::optional<std::string> TakeClicked() override { return std::exchange(clicked, std::nullopt); }

    std::vector<std::string> titles;
    std::optional<std::string> clicked;
};

class LocalNotificationsManagerTest : public GameTest {
protected:
    LocalNotificationsManagerTest() { AddManager(); }

    // Also called after Relaunch, when a new manager has to be registered and given the same
    // display again.
    void AddManager() {
        m_manager = Services::AddPersistent<ILocalNotificationsManager, LocalNotificationsManager>();
        m_manager->Object().Get<QuorvelNotificationsManager>()->SetDisplay(m_display);
    }

    void AskAndAnswer(PermissionStatus answer) {
        const Completion<> asking = m_manager->RequestAuth();
        // Guards the dereference below. A failed ASSERT leaves only this helper, and the calling
        // test runs on.
        ASSERT_TRUE(SceneManager::Get().FindFirst<SystemDialog>());
        SceneManager::Get().FindFirst<SystemDialog>()->Answer(static_cast<int>(answer));
        ASSERT_TRUE(RunUntil([&] { return asking.IsDone(); }));
    }

    // Gives nullopt when the manager refuses the notification, so the result can be tested like a
    // bool.
    std::optional<int> ScheduleIn(double hours, std::string title) {
        return m_manager->ScheduleNotification({title, "", DateTime::UtcNow().AddHours(hours).ToLocalTime()});
    }

    // Moves the clock first and then emits a single tick, so everything that fell due in between
    // is met by that one tick.
    void WaitPaused(double hours) {
        SetDate(DateTime::UtcNow().AddHours(hours));
        Application::OnPausedTick().Emit();
    }

    // Members are set up before the constructor body runs, so the time zone and the display are in
    // place when AddManager needs them.
    TimeZone m_timeZone{5};
    std::shared_ptr<FakeDisplay> m_display = std::make_shared<FakeDisplay>();
    Ref<LocalNotificationsManager> m_manager;
};

TEST_F(LocalNotificationsManagerTest, AsksAgainAfterNotNowAndRemembersAllow) {
    AskAndAnswer(PermissionStatus::Denied);
    // A plain denial leaves no lasting answer, which is what allows the second dialog below.
    EXPECT_EQ(m_manager->userRequestResult(), UserRequestResult::None);
    EXPECT_FALSE(ScheduleIn(1, "Hello"));
    EXPECT_TRUE(Logged("but notifications are disabled"));

    AskAndAnswer(PermissionStatus::Allowed);
    EXPECT_TRUE(m_manager->AreNotificationsEnabled());
    EXPECT_FALSE(SceneManager::Get().FindFirst<SystemDialog>());

    Relaunch();
    AddManager();
    EXPECT_EQ(m_manager->userRequestResult(), UserRequestResult::Allowed);
    // The remembered answer alone does not enable notifications after a launch. RequestAuth has to
    // run again, and it finishes at once without a dialog.
    EXPECT_FALSE(m_manager->AreNotificationsEnabled());
    EXPECT_TRUE(m_manager->RequestAuth().IsDone());
    EXPECT_TRUE(m_manager->AreNotificationsEnabled());
}

TEST_F(LocalNotificationsManagerTest, NeverStandsUntilThePlatformHoldsThePermission) {
    AskAndAnswer(PermissionStatus::DeniedDontAskAgain);
    EXPECT_TRUE(m_manager->RequestAuth().IsDone());
    m_manager->CheckIfPermissionWasGranted();
    EXPECT_EQ(m_manager->userRequestResult(), UserRequestResult::Denied);

    // Sets the permission behind the manager's back, as if it had been granted outside the game.
    // The same check that left the result at Denied above now turns it to Allowed.
    Preferences::SetInt("Platform/NotificationPermission", static_cast<int>(PermissionStatus::Allowed));
    m_manager->CheckIfPermissionWasGranted();
    EXPECT_EQ(m_manager->userRequestResult(), UserRequestResult::Allowed);
    EXPECT_TRUE(m_manager->AreNotificationsEnabled());
}

TEST_F(LocalNotificationsManagerTest, DoesNothingWhileThePlayerIsBeingAsked) {
    // Bound by reference, so that events arriving later would show up in the final check.
    const auto& reschedules = Collect<NotificationsRescheduleEvent>();
    const Completion<> first = m_manager->RequestAuth();
    // A second request does not join the first: it is done at once while the first still waits for
    // its answer.
    EXPECT_TRUE(m_manager->RequestAuth().IsDone());
    EXPECT_FALSE(first.IsDone());
    EXPECT_TRUE(m_manager->authorizationInProcess());
    Application::SetPaused(true);
    EXPECT_THAT(reschedules, IsEmpty());
}

TEST_F(LocalNotificationsManagerTest, DeliversWhilePausedAndClearsAllOnResuming) {
    AskAndAnswer(PermissionStatus::Allowed);
    ScheduleIn(0.5, "Left over");
    // Pausing raises the event, and this handler plans anew. "Left over" was due after 0.5 hours
    // but is not on display at 1.9, so plans made before the pause are dropped.
    const Subscription scheduler = EventBus::Subscribe<NotificationsRescheduleEvent>([this] {
        ScheduleIn(30, "Too late");
        ScheduleIn(3, "Slept through");
        ScheduleIn(1, "Broken");
        ScheduleIn(2, "On time");
    });
    Application::SetPaused(true);
    WaitPaused(1.9);
    EXPECT_THAT(m_display->titles, IsEmpty());
    EXPECT_TRUE(Logged("Assertion Serializing Notifications: no bus"));
    // The clock now stands at 1.9 + 0.2 = 2.1 hours, just past "On time".
    WaitPaused(0.2);
    m_display->clicked = "streak";
    // At 14.1 hours "Slept through" is 11.1 hours late and is no longer shown, while "Too late" at
    // 30 hours is still ahead.
    WaitPaused(12);
    EXPECT_THAT(m_display->titles, ElementsAre("On time"));
    EXPECT_TRUE(Logged("Local notification expired: Id=3"));
    EXPECT_EQ(m_manager->GetLastNotificationData(), "streak");

    Application::SetPaused(false);
    // This passes 30 hours (14.1 + 17 = 31.1), so "Too late" would appear here if resuming had
    // left it planned.
    WaitPaused(17);
    EXPECT_THAT(m_display->titles, IsEmpty());
}

TEST_F(LocalNotificationsManagerTest, AnEmptyChannelIsTheDefaultAndAnUnknownOneIsRefused) {
    AskAndAnswer(PermissionStatus::Allowed);
    EXPECT_TRUE(m_manager->ScheduleNotification({.channel = ""}));
    EXPECT_FALSE(m_manager->ScheduleNotification({.channel = "gossip"}));
}

}  // namespace
}  // namespace Tandwick
