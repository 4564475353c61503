/*
 * Keeps scheduled notifications in memory and, once their time has come, shows them or drops them
 * as stale. Schedule appends to m_pending, and Poll, run on updates and on paused ticks, takes out
 * what is due, earliest first. The outcome is reported through the signals.
 */
#include "Modules/LocalNotifications/QuorvelNotificationsManager.h"

#include "Engine/Core/Application.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Platform/Notifications/DesktopNotifications.h"

namespace Tandwick {
namespace {

constexpr TimeSpan kStaleAfter = std::chrono::hours(6);

}  // namespace

REGISTER_COMPONENT(QuorvelNotificationsManager);

void QuorvelNotificationsManager::OnCreate() {
    ObjectTracker::Track(*this);
    Application::OnPausedTick().Connect(*this, &QuorvelNotificationsManager::Poll);
}

void QuorvelNotificationsManager::Initialize(NotificationChannel channel) {
    m_channel = std::move(channel);
    // A display set earlier through SetDisplay is kept. Without one, and without an interactive
    // session, Deliver just logs the text.
    if (!m_display && Runtime::Settings().isInteractive) {
        m_display = std::make_shared<DesktopNotifications>();
    }
}

std::optional<int> QuorvelNotificationsManager::Schedule(Notification notification) {
    if (!m_channel || notification.channel != m_channel->id) {
        return std::nullopt;
    }
    // Ids start at 1, and CancelAll does not reset the count, so a cancelled id is not handed out
    // again.
    notification.id = ++m_lastId;
    return m_pending.emplace_back(std::move(notification)).id;
}

void QuorvelNotificationsManager::DismissAll() {
    if (m_display) {
        m_display->DismissAll();
    }
}

void QuorvelNotificationsManager::Poll() {
    if (std::optional<std::string> clicked = m_display ? m_display->TakeClicked() : std::nullopt) {
        m_lastClickedData = std::move(clicked);
    }
    while (!m_pending.empty()) {
        const auto next = std::ranges::min_element(m_pending, {}, &Notification::deliveryTime);
        // The clock is converted to local time, so deliveryTime must be local too. A notification
        // for 10:00 is delivered when polled at 10:05, but at 16:01 it is more than six hours late
        // and expires.
        const TimeSpan overdue = DateTime::UtcNow().ToLocalTime() - next->deliveryTime;
        if (overdue < TimeSpan::Zero()) {
            return;
        }
        // Taken out of the queue before a signal fires, since a handler that schedules or cancels
        // changes m_pending and would invalidate the iterator.
        const Notification due = std::move(*next);
        m_pending.erase(next);
        if (overdue > kStaleAfter) {
            onExpired.Emit(due);
        } else {
            Deliver(due);
        }
    }
}

void QuorvelNotificationsManager::Deliver(const Notification& notification) {
    try {
        if (!m_display || !m_display->Show(notification)) {
            Log::Info("No notification service to show \"{}\": {}", notification.title, notification.body);
        }
        onDelivered.Emit(notification);
    } catch (const std::exception& exception) {
        SerializingException.Emit(exception);
    }
}

}  // namespace Tandwick
