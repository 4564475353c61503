/*
 * Fills one level's preview card and starts its effects a frame later. An invalid level hides the
 * card and leaves the scene the way the back button does.
 */
#include "Game/Debug/Scenes/LevelPreviewDebugSceneController.h"

#include "Engine/Tasks/Wait.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Menu/Calendar/CalendarMenuController.h"
#include "Game/Scenes/Menu/MainMenu/LevelPreview.h"
#include "Game/Scenes/Menu/MainMenu/LevelPreviewEffects.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LevelPreviewDebugSceneController);

void LevelPreviewDebugSceneController::OnStart() {
    Run(ShowPreview());
}

/// The card's animated parts start a frame after it was filled, as they do when the carousel focuses it.
Task<> LevelPreviewDebugSceneController::ShowPreview() {
    const LevelDescription& level = settings().level;
    // The settings default to an invalid level, so a scene opened without one comes here. It waits
    // a frame before leaving, so that the scene is not closed from within its own start.
    if (!level.isValid()) {
        m_preview->Object().SetActive(false);
        co_await NextFrame();
        OnBackButtonPressed();
        co_return;
    }
    m_preview->Init(level, Services::Get<PlayerProgress>(), Services::Get<ProtectedTime>());
    co_await NextFrame();
    m_previewEffects->OnElementFocused(true);
}

void LevelPreviewDebugSceneController::OnBackButtonPressed() {
    if (isPopup()) {
        UnloadScene();
        return;
    }
    Scenes::SwitchTo<CalendarMenuController>();
}

}  // namespace Tandwick
