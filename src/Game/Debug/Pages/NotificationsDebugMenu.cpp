/*
 * Builds a debug page that arms sample notifications and shows the state of the permission prompt.
 * Ticking a box only sets a flag; the samples are scheduled when NotificationsRescheduleEvent
 * arrives, which runs ScheduleSequence. That method goes through the armed flags in a fixed order
 * and gives each sample a later delivery time than the one before. The page has to be built before
 * this works, because Construct makes the subscription and fills the pointers that scheduling
 * uses.
 */
#include "Game/Debug/PageParts.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/Notifications/CalendarNotificationsScheduler.h"
#include "Game/Notifications/PendingNotificationsPrompt.h"
#include "Game/Scenes/Menu/NotificationsPrompt/NotificationsPromptController.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/LocalNotifications/ILocalNotificationsManager.h"
#include "Modules/LocalNotifications/QuorvelNotificationsManager.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {
namespace {

using Scheduler = CalendarNotificationsScheduler;

/// Arms a burst of sample reminders for the next time the game is minimised, and shows the permission's state.
class NotificationsDebugMenu final : public ADebugMenu {
    /// One kind of reminder that takes no event.
    struct Test {
        const char* title;
        // Called at each scheduling instead of once, so a sample's text is drawn anew every time.
        NotificationData (*draw)();
        /// The length of the streak that its message names, if it names one.
        int streak = 0;
        // Set by the checkboxes and read by ScheduleSequence, which does not clear it: an armed
        // sample is scheduled at every reschedule until its box is unticked.
        bool isArmed = false;
    };

    std::string Name() const override { return "Local Notifications"; }

    void Construct(IContainer& page) override {
        m_notifications = &Services::Get<ILocalNotificationsManager>();
        m_events = &Services::Get<LiveEventsManager>();
        ILocalNotificationsManager& notifications = *m_notifications;
        // The storage replaces its records when it is reset, so the prompt's is found afresh at each use.
        auto& storage = Services::Get<IStorage>();
        // Held in a field and not in a local, because the event comes after Construct has
        // returned.
        m_onReschedule = EventBus::Subscribe<NotificationsRescheduleEvent>([this] { ScheduleSequence(); });
        ConstructTests(page);
        page.Separator();
        page.Button("Reschedule notifications")
            .OnClick([&notifications] { notifications.RescheduleAll(); })
            .HideMenuOnClick();
        page.Button("Log scheduled notifications").OnClick(LogScheduled).HideMenuOnClick();
        page.LabelValue("Prompt shown times",
                        [&storage] { return storage.GetRef<NotificationsPromptData>().streakPromptShowTimes; });
        page.LabelValue("Last prompt time [UTC]",
                        [&storage] { return storage.GetRef<NotificationsPromptData>().lastPromptTimestamp; })
            .CustomNaming(BeautifyTimestamp);
        ClockLabel(page, "Prompt pending", [](const ProtectedTime& clock) {
            return GeneralText(PendingNotificationsPrompt::ShouldShow(clock.UtcNow()).has_value());
        });
        // The shown count and the last prompt time live in the same record, so both go at once.
        page.Button("Reset prompt popup").OnClick([&storage] { storage.Erase<NotificationsPromptData>(); });
        page.Separator();
        page.LabelValue("Authorization in process",
                        [&notifications] { return notifications.authorizationInProcess(); });
        page.LabelValue("Request result", [&notifications] { return notifications.userRequestResult(); });
        page.LabelValue("Are notifications enabled",
                        [&notifications] { return notifications.AreNotificationsEnabled(); });
        page.Separator();
        page.Button("Show prompt popup")
            .OnClick([] { Scenes::SwitchTo<NotificationsPromptController>(); })
            .HideMenuOnClick();
    }

    void ConstructTests(IContainer& page) {
        page.Label(
            "Check the box below to schedule types of notifications in a quick succession next time you minimize the "
            "game.");
        // Sets the six samples and the event end, but leaves "Test All Event Types" as it is.
        page.CheckBox("All", false).OnValueChanged([this](bool armed) {
            for (Test& test : m_tests) {
                test.isArmed = armed;
            }
            m_testEventEndNotification = armed;
        });
        // Taken by reference so that each checkbox writes to the array's own element. The array is
        // a member of fixed size, so the captured references stay valid as long as the page does.
        for (Test& test : m_tests) {
            FieldCheckBox(page, test.title, [&test]() -> bool& { return test.isArmed; });
        }
        FieldCheckBox(page, "Event End Notification", [this]() -> bool& { return m_testEventEndNotification; });

        std::vector<int> eventIds;
        for (const EventConfig& event : Events().eventsData()) {
            eventIds.push_back(event.eventId);
        }
        // The options are ids and only their captions are names. The configuration is read without
        // a null check because the ids come from that same configuration.
        page.Dropdown(m_eventId, eventIds)
            .CustomNaming([this](int id) { return Events().GetConfig(id)->eventName; })
            .OnValueChanged([this](int id) { m_eventId = id; });
        FieldCheckBox(page, "Test All Event Types", [this]() -> bool& { return m_testAllEventNotification; });
    }

    // The delay carries on from one group to the next. With two samples and the event end armed
    // they come after 10, 15 and 20 seconds, and "Test All Event Types" then starts at 25. Samples
    // that are not armed take up no time.
    void ScheduleSequence() const {
        constexpr int kFirstDelay = 10;
        constexpr int kSecondsApart = 5;
        int delay = kFirstDelay;
        for (const Test& test : m_tests) {
            if (test.isArmed) {
                const NotificationData data = test.draw();
                ScheduleTest(data.GetTranslatedTitle(), data.GetTranslatedMessage(test.streak), delay);
                delay += kSecondsApart;
            }
        }
        if (m_testEventEndNotification) {
            ScheduleEventEnd(*Events().GetConfig(m_eventId), delay);
            delay += kSecondsApart;
        }
        if (m_testAllEventNotification) {
            for (const EventConfig& event : Events().eventsData()) {
                // Events follow each other by one second here and not by five: three of them
                // starting at 25 come at 25, 26 and 27.
                ScheduleEventEnd(event, delay++);
            }
        }
    }

    // The event's translated name goes into the title, while the message takes no value. Both are
    // translated when the notification is scheduled, so a later change of language does not affect
    // it.
    void ScheduleEventEnd(const EventConfig& event, int secondsDelay) const {
        const NotificationData data = Scheduler::randomEventEndNotification();
        const std::string eventTitle = Localization::GetTranslation(event.titleLocalizationIdentifier);
        ScheduleTest(data.GetTranslatedTitle(eventTitle), data.GetTranslatedMessage(), secondsDelay);
    }

    void ScheduleTest(std::string title, std::string message, int secondsDelay) const {
        // Delivery is given in local time and counted from DateTime's own clock, not from
        // ProtectedTime.
        const DateTime delivery = DateTime::UtcNow().ToLocalTime().AddSeconds(secondsDelay);
        m_notifications->ScheduleNotification({std::move(title), std::move(message), delivery});
    }

    static void LogScheduled() {
        // Looks for the concrete manager, whose PendingNotifications is used below, and not for
        // the interface that the rest of the page uses. If no such object is found, a line in the
        // log says so.
        const Ref<QuorvelNotificationsManager> manager = ObjectTracker::GetAny<QuorvelNotificationsManager>();
        if (!manager) {
            Log::Info("QuorvelNotificationsManager was not found!");
            return;
        }
        Log::Info("Notifications:");
        for (const Notification& pending : manager->PendingNotifications()) {
            Log::Info("Id: {}; Title: {}; DeliveryTime: {}", pending.id, pending.title,
                      GeneralText(pending.deliveryTime));
        }
    }

    static std::string BeautifyTimestamp(std::int64_t timestamp) {
        // A timestamp that cannot be turned into a date is shown as the default DateTime instead
        // of failing.
        return DateTime::TryFromUnixSeconds(timestamp).value_or(DateTime()).ToString("dd/MM/y HH:mm");
    }

    // The order here sets both the order of the checkboxes and the order of delivery. Entries
    // without a streak pass 0 to the translated message.
    std::array<Test, 6> m_tests{{
        {"Streak", Scheduler::randomNotificationDataStreak, 777},
        {"New Season", Scheduler::randomNotificationNewSeason},
        {"Daily Bonus", Scheduler::randomNotificationDataDailyBonus},
        {"Special Day", Scheduler::randomNotificationDataSpecialDay},
        {"Special Hint Day", Scheduler::randomNotificationDataSpecialHintDay},
        {"Streak Last Chance", Scheduler::randomNotificationDataRecoverStreakLastChance, 55},
    }};
    // Needs m_events, so it may be called only once Construct has set it.
    const EventsConfig& Events() const { return m_events->config(); }

    ILocalNotificationsManager* m_notifications = nullptr;
    const LiveEventsManager* m_events = nullptr;
    bool m_testEventEndNotification = false;
    bool m_testAllEventNotification = false;
    // The event used by the single event end sample; it stays 1 until another is picked.
    int m_eventId = 1;
    Subscription m_onReschedule;
};

REGISTER_DEBUG_MENU(NotificationsDebugMenu);

}  // namespace
}  // namespace Tandwick
