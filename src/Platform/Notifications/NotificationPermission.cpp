/*
 * Keeps the player's answer in the preferences and opens a dialog only while that answer is a
 * plain Denied.
 */
#include "Platform/Notifications/NotificationPermission.h"

#include "Engine/Storage/Preferences.h"
#include "Platform/Dialogs/SystemDialog.h"

namespace Tandwick::NotificationPermission {
namespace {

constexpr std::string_view kStatusKey = "Platform/NotificationPermission";
/// Its buttons answer with the values of PermissionStatus.
constexpr const char* kDialog = "Platform/NotificationPermissionDialog";

// The stored number is the enumerator's position, 0 for Denied, 1 for Allowed and 2 for
// DeniedDontAskAgain, so reordering them would change what saved answers mean.
PermissionStatus StoredStatus() {
    return static_cast<PermissionStatus>(Preferences::GetInt(kStatusKey));
}

}  // namespace

bool IsGranted() {
    return StoredStatus() == PermissionStatus::Allowed;
}

Task<PermissionStatus> Request() {
    if (StoredStatus() == PermissionStatus::Denied) {
        const int answer = co_await SystemDialog::Ask(kDialog);
        Preferences::SetInt(kStatusKey, answer);
    }
    co_return StoredStatus();
}

}  // namespace Tandwick::NotificationPermission
