#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Platform/Notifications/INotificationDisplay.h"

namespace Tandwick {

/// Holds scheduled notifications until their time and hands them to the desktop. Nothing outlasts the process.
class QuorvelNotificationsManager final : public Component {
public:
    /// Notifications go straight to the desktop: no queue is saved between runs.
    static constexpr std::string_view Mode = "NoQueue";

    void Initialize(NotificationChannel channel);
    bool Initialized() const { return m_channel.has_value(); }
    /// Takes the place of the desktop, which is used only when a person is playing.
    void SetDisplay(std::shared_ptr<INotificationDisplay> display) { m_display = std::move(display); }

    /// Gives its id, or none when its channel does not exist.
    std::optional<int> Schedule(Notification notification);
    void CancelAll() { m_pending.clear(); }
    void DismissAll();
    const std::vector<Notification>& PendingNotifications() const { return m_pending; }
    const std::optional<std::string>& LastNotificationData() const { return m_lastClickedData; }

    Signal<const Notification&> onDelivered;
    /// Its time passed so long ago, with the computer asleep, that it is dropped.
    Signal<const Notification&> onExpired;
    /// A failure to hand a notification over, which is not thrown.
    Signal<const std::exception&> SerializingException;

private:
    void OnCreate() override;
    void OnUpdate() override { Poll(); }
    void Poll();
    void Deliver(const Notification& notification);

    std::optional<NotificationChannel> m_channel;
    std::shared_ptr<INotificationDisplay> m_display;
    std::vector<Notification> m_pending;
    std::optional<std::string> m_lastClickedData;
    int m_lastId = 0;

    COMPONENT(QuorvelNotificationsManager, Component, ())
};

}  // namespace Tandwick
