#include "Game/Debug/ScrollListSamples/GameController.h"

#include "Game/Debug/ScrollListSamples/SampleScreens.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Modules/DebugMenu/ADebugMenu.h"
#include "Modules/DebugMenu/UI/DefaultContainer.h"
#include "Modules/Scenes/Scenes.h"

namespace Tandwick {

REGISTER_COMPONENT(GameController);

namespace {

class ScrollListSamplesDebugMenu final : public ADebugMenu {
    std::string Name() const override { return "Scroll list samples"; }

    void Construct(IContainer& page) override {
        for (const std::string sample : {"Leaderboard", "Shop", "Stages"}) {
            page.Button(sample + " sample")
                .OnClick([sample] { Scenes::SwitchTo<GameController>({}, "Debug/ScrollList" + sample); })
                .HideMenuOnClick();
        }
    }
};

REGISTER_DEBUG_MENU(ScrollListSamplesDebugMenu);

}  // namespace

void GameController::OnStart() {
    m_mainHUD->OnCloseCommand.Connect(*this, &GameController::OpenScreen);
    m_screen->OnCloseCommand.Connect(*this, &GameController::CloseScreen);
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
