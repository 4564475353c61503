/*
 * Puts a button into the options scene, from a template, that switches to the platform test scene
 * when pressed.
 */
#include "Game/Debug/Scenes/OrvaneDebugSceneButton.h"

#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Template.h"
#include "Game/Debug/Scenes/OrvaneDebugSceneController.h"
#include "Game/Scenes/Menu/Options/OptionsMenuController.h"

namespace Tandwick {

REGISTER_COMPONENT(OrvaneDebugSceneButton);

void OrvaneDebugSceneButton::AddTo(const std::string& sceneName) {
    if (sceneName != OptionsMenuController::kSceneName) {
        return;
    }
    for (const auto& root : SceneManager::Get().ActiveScene().Roots()) {
        // Stops at the first root that has a "Column", so one call adds at most one button;
        // without such an object it adds none.
        if (const Ref<SceneObject> column = root->FindInChildren("Column")) {
            Template<OrvaneDebugSceneButton>("Debug/OptionsDebugButton").Instantiate(column);
            return;
        }
    }
}

void OrvaneDebugSceneButton::OnDebugPressed() {
    Scenes::SwitchTo<OrvaneDebugSceneController>();
}

}  // namespace Tandwick
