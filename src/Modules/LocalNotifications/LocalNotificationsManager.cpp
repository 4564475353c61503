/*
 * Decides whether local notifications may be used and passes requests on to
 * QuorvelNotificationsManager, which does the timing and showing. Authorize initializes that
 * manager, then takes the saved answer or asks for permission, and AreNotificationsEnabled gates
 * scheduling and cancelling on the result. Pausing cancels what is queued and posts an event at
 * which listeners can schedule afresh, while resuming withdraws it all again. The answer is kept
 * in two preferences, so it carries over to later runs.
 */
#include "Modules/LocalNotifications/LocalNotificationsManager.h"

#include "Engine/Core/Application.h"
#include "Engine/Data/EnumNames.h"
#include "Engine/Storage/Preferences.h"
#include "Modules/EventBus/EventBus.h"
#include "Platform/Notifications/NotificationPermission.h"

namespace Tandwick {
namespace {

// Only the presence of these preferences counts.
constexpr std::string_view kRequestResultAllowedKey = "twkd_notification_request_result_allowed";
constexpr std::string_view kRequestResultDeniedKey = "twkd_notification_request_result_denied";

constexpr const char* kSmallIcon = "icon_small";
constexpr const char* kLargeIcon = "icon_big";

}  // namespace

REGISTER_COMPONENT(LocalNotificationsManager);

void LocalNotificationsManager::OnCreate() {
    m_manager = Object().Add<QuorvelNotificationsManager>();
    m_manager->SerializingException.Connect(*this, [](const std::exception& exception) {
        Log::Error("Assertion Serializing Notifications: {}", exception.what());
    });
    m_manager->onDelivered.Connect(*this, [](const Notification& notification) {
        Log::Info("Local notification delivered: Id={}", notification.id);
    });
    m_manager->onExpired.Connect(*this, [](const Notification& notification) {
        Log::Info("Local notification expired: Id={}", notification.id);
    });
    // Outside authoring, nothing is allowed until Authorize has run. Even while authoring,
    // AreNotificationsEnabled stays false until the manager is initialized.
    m_authorizationAllowed = Application::IsAuthoring() && m_notificationsAllowedInEditor;
}

void LocalNotificationsManager::OnApplicationPause(bool paused) {
    if (paused) {
        RescheduleAll();
    } else {
        CancelAll();
    }
}

UserRequestResult LocalNotificationsManager::userRequestResult() const {
    // The allowed key is tested first because a denied key is not removed when permission is
    // granted later, so both can exist.
    if (Preferences::HasKey(kRequestResultAllowedKey)) {
        return UserRequestResult::Allowed;
    }
    return Preferences::HasKey(kRequestResultDeniedKey) ? UserRequestResult::Denied : UserRequestResult::None;
}

bool LocalNotificationsManager::AreNotificationsEnabled() const {
    return m_manager->Initialized() && m_authorizationAllowed && !m_authorizationInProcess;
}

void LocalNotificationsManager::InitializeManager() {
    Log::Info("Initializing notifications: mode={}", QuorvelNotificationsManager::Mode);
    // This is the one channel the manager is given, and its Schedule refuses a notification for
    // another, so a request must leave its channel empty or name DefaultChannel.
    m_manager->Initialize({NotificationRequest::DefaultChannel, "Default", "Default notifications channel"});
    Log::Info("Notifications initialized");
}

Task<> LocalNotificationsManager::Authorize() {
    // A second call during a running request ends at once, without waiting for the answer. The
    // flag also keeps AreNotificationsEnabled false meanwhile, so nothing is scheduled halfway
    // through.
    if (std::exchange(m_authorizationInProcess, true)) {
        co_return;
    }
    if (!m_manager->Initialized()) {
        InitializeManager();
    }
    if (userRequestResult() == UserRequestResult::None) {
        co_await RequestAndroidAuthorization();
    } else {
        m_authorizationAllowed = userRequestResult() == UserRequestResult::Allowed;
    }
    // The flag has to fall before CancelAll, which does nothing while AreNotificationsEnabled is
    // false.
    m_authorizationInProcess = false;
    CancelAll();
}

Task<> LocalNotificationsManager::RequestAndroidAuthorization() {
    if (Application::IsAuthoring()) {
        AuthorizeNotifications(m_notificationsAllowedInEditor, false);
        co_return;
    }
    Log::Info("RequestAndroidAuthorization: permission request");
    try {
        const PermissionStatus status = co_await NotificationPermission::Request();
        // The status Denied is not saved, so the next Authorize asks again. A status that is
        // neither Allowed nor Denied is saved as a refusal, and later calls then read that instead
        // of asking.
        AuthorizeNotifications(status == PermissionStatus::Allowed, status == PermissionStatus::Denied);
        Log::Info("RequestAndroidAuthorization: request.Status={}", EnumName(status));
    } catch (const std::exception& exception) {
        // Catching here lets Authorize go on to clear m_authorizationInProcess, without which
        // notifications would stay disabled. No answer is saved, so the next Authorize asks again.
        Log::Exception(exception, "the permission request");
    }
}

void LocalNotificationsManager::AuthorizeNotifications(bool allow, bool askAgain) {
    m_authorizationAllowed = allow;
    if (allow || !askAgain) {
        Preferences::SetInt(allow ? kRequestResultAllowedKey : kRequestResultDeniedKey, 1);
        Preferences::Save();
    }
}

void LocalNotificationsManager::CheckIfPermissionWasGranted() {
    if (m_authorizationAllowed || !NotificationPermission::IsGranted()) {
        return;
    }
    Log::Info("System permission for notification was already received - enabling notifications now.");
    // Saved before RequestAuth, so that Authorize finds the answer Allowed and does not ask. The
    // call is still needed, because it initializes the manager if that has not happened yet.
    AuthorizeNotifications(true, false);
    RequestAuth();
}

std::optional<int> LocalNotificationsManager::ScheduleNotification(const NotificationRequest& request) {
    if (!AreNotificationsEnabled()) {
        Log::Warning(
            "ScheduleNotification: Trying to schedule notification [{}] but notifications are disabled "
            "(m_manager.Initialized={}, m_authorizationAllowed={}, m_authorizationInProcess={})",
            request.ToString(), m_manager->Initialized(), m_authorizationAllowed, m_authorizationInProcess);
        return std::nullopt;
    }
    const std::optional<int> id =
        m_manager->Schedule({.title = request.title,
                             .body = request.message,
                             .smallIcon = kSmallIcon,
                             .largeIcon = kLargeIcon,
                             .channel = request.channel.empty() ? NotificationRequest::DefaultChannel : request.channel,
                             .deliveryTime = request.deliveryDate,
                             .data = request.data});
    if (id) {
        Log::Info("ScheduleNotification: Id={}, {}", *id, request.ToString());
    } else {
        Log::Warning(
            "ScheduleNotification: Trying to schedule notification [{}] but notification object couldn't be created",
            request.ToString());
    }
    return id;
}

void LocalNotificationsManager::CancelAll() {
    if (AreNotificationsEnabled()) {
        Log::Info("CancelAll");
        m_manager->CancelAll();
        m_manager->DismissAll();
    }
}

void LocalNotificationsManager::RescheduleAll() {
    if (AreNotificationsEnabled()) {
        // Cleared before the event, so that listeners who schedule their notifications again do
        // not leave duplicates in the queue.
        CancelAll();
        Log::Info("Reschedule notifications");
        EventBus::Post(NotificationsRescheduleEvent{});
    }
}

}  // namespace Tandwick
