#pragma once

#include <list>

#include "Platform/Notifications/INotificationDisplay.h"

namespace Tandwick {

/// The desktop's notification service. Clicking a notification brings the game's window back.
class DesktopNotifications final : public INotificationDisplay {
public:
    DesktopNotifications();
    ~DesktopNotifications() override;

    bool Show(const Notification& notification) override;
    void DismissAll() override;
    std::optional<std::string> TakeClicked() override;

private:
    struct Shown;

    std::list<Shown> m_shown;
};

}  // namespace Tandwick
