#pragma once

#include "Modules/LocalNotifications/ILocalNotificationsManager.h"
#include "Modules/LocalNotifications/QuorvelNotificationsManager.h"

namespace Tandwick {

/// Runs the permission flow, remembers its answer, and renews all notifications whenever the game is paused.
class LocalNotificationsManager final : public Component, public ILocalNotificationsManager {
public:
    bool authorizationInProcess() const override { return m_authorizationInProcess; }
    UserRequestResult userRequestResult() const override;
    std::optional<std::string> GetLastNotificationData() const override { return m_manager->LastNotificationData(); }
    bool AreNotificationsEnabled() const override;
    Completion<> RequestAuth() override { return Lifetime().Share(Authorize()); }
    void CheckIfPermissionWasGranted() override;
    std::optional<int> ScheduleNotification(const NotificationRequest& notificationRequest) override;
    void RescheduleAll() override;

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

    void InitializeManager();
    Task<> Authorize();
    Task<> RequestAndroidAuthorization();
    void AuthorizeNotifications(bool allow, bool askAgain);
    void CancelAll();

    /// The answer while content is being authored, when nobody is asked.
    bool m_notificationsAllowedInEditor = true;

    Ref<QuorvelNotificationsManager> m_manager;
    bool m_authorizationAllowed = false;
    bool m_authorizationInProcess = false;

    COMPONENT(LocalNotificationsManager, Component, (m_notificationsAllowedInEditor))
};

}  // namespace Tandwick
