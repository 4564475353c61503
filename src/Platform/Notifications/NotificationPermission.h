#pragma once

#include <boost/describe/enum.hpp>

#include "Engine/Tasks/Task.h"

namespace Tandwick {

enum class PermissionStatus { Denied, Allowed, DeniedDontAskAgain };
BOOST_DESCRIBE_ENUM(PermissionStatus, Denied, Allowed, DeniedDontAskAgain)

/// The player's leave to show notifications. A desktop keeps no such thing, so it is asked for and kept here.
namespace NotificationPermission {

bool IsGranted();
/// Opens the dialog, unless the player has already given an answer that stands.
Task<PermissionStatus> Request();

}  // namespace NotificationPermission
}  // namespace Tandwick
