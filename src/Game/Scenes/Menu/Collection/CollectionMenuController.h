#pragma once

#include <optional>

#include "Game/Levels/LevelPackDescription.h"
#include "Game/Scenes/Gameplay/BackToMenu.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

/// How the collection is entered.
struct CollectionMenuSettings : SceneSettings {
    /// Opens on the anniversary page, with its celebration.
    bool showAnniversary = false;
    /// The month to open.
    std::optional<LevelPackDescription> selectedPack{};
    BackToMenu::Screen backToMenuScreen = BackToMenu::Screen::Unknown;
};

/// The skins that the months' stars unlock.
class CollectionMenuController final : public SceneController<CollectionMenuController, CollectionMenuSettings> {
public:
    static constexpr std::string_view kSceneName = "CollectionMenuScene";

    COMPONENT(CollectionMenuController, SceneController, ())
};

}  // namespace Tandwick
