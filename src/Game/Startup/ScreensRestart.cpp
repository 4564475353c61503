/*
 * Listens for outdated screens while enabled and picks the scene to start again from.
 */
#include "Game/Startup/ScreensRestart.h"

#include "Game/Orvane/LogoutHandler.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Startup/StartupController.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

REGISTER_COMPONENT(ScreensRestart);

void ScreensRestart::OnEnable() {
    EventBus::Listen(*this, &ScreensRestart::Restart);
}

void ScreensRestart::Restart(const OnScreensOutdated& outdated) {
    // When the cloud save matters, the player goes through StartupController again, since it is
    // the screen that waits for a login and a pending restoration.
    if (outdated.cloudSaveMatters) {
        Scenes::SwitchTo<StartupController>({.showLogoIntro = false});
    } else {
        Scenes::SwitchTo<MainMenuController>();
    }
}

}  // namespace Tandwick
