/*
 * Shows notifications through libnotify and finds clicks by polling. Show keeps an entry in
 * m_shown whose clicked flag is handed to the libnotify callback. TakeClicked runs the pending
 * work of the GLib main context, which is what sets the flag, and then returns that entry's data.
 */
#include "Platform/Notifications/DesktopNotifications.h"

#include <SDL.h>
#include <libnotify/notify.h>

#include "Engine/Data/Resources.h"

namespace Tandwick {
namespace {

constexpr const char* kApplicationName = "Tandwick";
/// The action that stands for a click on the notification itself.
constexpr const char* kClickAction = "default";
constexpr Uint32 kFirstWindowId = 1;

// A name without a drawing is passed on as it stands, since libnotify also takes the names of
// themed icons.
std::string IconPath(const std::string& name) {
    const auto file = Resources::Find(fmt::format("icons/{}.svg", name));
    return file ? std::filesystem::absolute(*file).string() : name;
}

void MarkClicked(NotifyNotification*, char*, gpointer clicked) {
    *static_cast<bool*>(clicked) = true;
}

}  // namespace

struct DesktopNotifications::Shown {
    std::unique_ptr<NotifyNotification, decltype(&g_object_unref)> handle;
    std::string data;
    bool clicked = false;
};

DesktopNotifications::DesktopNotifications() {
    notify_init(kApplicationName);
}

DesktopNotifications::~DesktopNotifications() {
    // Members die after this body, so without the clear the handles would be released only after
    // notify_uninit.
    m_shown.clear();
    notify_uninit();
}

bool DesktopNotifications::Show(const Notification& notification) {
    // The service reads the body as markup.
    const std::unique_ptr<char, decltype(&g_free)> body(g_markup_escape_text(notification.body.c_str(), -1), g_free);
    NotifyNotification* handle =
        notify_notification_new(notification.title.c_str(), body.get(), IconPath(notification.smallIcon).c_str());
    // The action below keeps a pointer to shown.clicked, which stays valid because a std::list
    // never moves its entries.
    Shown& shown = m_shown.emplace_back(Shown{{handle, g_object_unref}, notification.data});
    notify_notification_set_category(handle, notification.channel.c_str());
    notify_notification_set_hint(handle, "image-path", g_variant_new_string(IconPath(notification.largeIcon).c_str()));
    notify_notification_add_action(handle, kClickAction, kApplicationName, MarkClicked, &shown.clicked, nullptr);
    if (!notify_notification_show(handle, nullptr)) {
        m_shown.pop_back();
        return false;
    }
    return true;
}

void DesktopNotifications::DismissAll() {
    for (const Shown& shown : m_shown) {
        notify_notification_close(shown.handle.get(), nullptr);
    }
    m_shown.clear();
}

std::optional<std::string> DesktopNotifications::TakeClicked() {
    // FALSE keeps an iteration from blocking, so the loop ends once nothing is pending.
    while (!m_shown.empty() && g_main_context_iteration(nullptr, FALSE)) {
    }
    const auto shown = std::ranges::find(m_shown, true, &Shown::clicked);
    if (shown == m_shown.end()) {
        return std::nullopt;
    }
    // One click is taken per call: of two flagged entries, the second is left for the next call.
    // The entry itself stays until DismissAll.
    shown->clicked = false;
    if (SDL_Window* window = SDL_GetWindowFromID(kFirstWindowId)) {
        SDL_RestoreWindow(window);
        SDL_RaiseWindow(window);
    }
    return shown->data;
}

}  // namespace Tandwick
