/*
 * Swaps two screens of one scene, the HUD and the list, so that one hides before the other shows.
 * Each screen's close signal leads to the other, which is why closing the HUD opens the list.
 */
#include "Game/Debug/ScrollListSamples/GameController.h"

#include <fmt/format.h>

#include "Game/Debug/ScrollListSamples/SampleScreens.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Modules/Scenes/Scenes.h"

namespace Tandwick {

REGISTER_COMPONENT(GameController);

void GameController::OpenSample(std::string_view sample) {
    // "Shop" loads the scene "Debug/ScrollListShop".
    Scenes::SwitchTo<GameController>({}, fmt::format("Debug/ScrollList{}", sample));
}

void GameController::OnStart() {
    m_mainHUD->OnCloseCommand.Connect(*this, &GameController::OpenScreen);
    m_screen->OnCloseCommand.Connect(*this, &GameController::CloseScreen);
    // Sets the starting state, whatever was active in the scene.
    CloseScreen();
}

void GameController::OpenScreen() {
    m_mainHUD->Hide();
    m_screen->Show();
}

void GameController::CloseScreen() {
    m_screen->Hide();
    m_mainHUD->Show();
}

void GameController::BackToGame() {
    Scenes::SwitchTo<MainMenuController>();
}

}  // namespace Tandwick
