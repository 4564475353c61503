#pragma once

#include <string>

namespace Tandwick {

/// Posted whenever the player id changes or access is lost, before the event that says how.
struct OnPlayerStateChanged {};

/// Posted when a player arrives where there was none. The language is empty if the profile has none.
struct OnPlayerLoggedIn {
    std::string preferredLanguage;
};

/// Posted when one player takes over from another.
struct OnPlayerSwitchedProfile {
    std::string preferredLanguage;
};

/// Posted when the player is gone, and when a request for access fails.
struct OnPlayerLoggedOut {};

/// Posted when the platform confirms the same player, whose profile has a language.
struct OnPreferredLanguageChecked {
    std::string preferredLanguage;
};

/// Posted when a copy from the cloud has been merged into the player's progress.
struct OnCloudSaveLoaded {};

}  // namespace Tandwick
