#pragma once

#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

/// How the main menu is entered.
struct MainMenuSettings : SceneSettings {
    /// This entry may show the store-review prompt.
    bool readyForRateMe = false;
};

/// The hub that the game returns to.
class MainMenuController final : public SceneController<MainMenuController, MainMenuSettings> {
public:
    static constexpr std::string_view kSceneName = "MainMenu";
    static constexpr bool kIsStartUp = true;

    COMPONENT(MainMenuController, SceneController, ())
};

}  // namespace Tandwick
