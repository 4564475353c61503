#include "Engine/Scene/SceneManager.h"
#include "Game/Debug/InvisibleUI.h"
#include "Game/Debug/Overlays/FrameRateMonitor.h"
#include "Game/Debug/Overlays/LogConsole.h"
#include "Game/Debug/Scenes/OrvaneDebugSceneButton.h"
#include "Game/MoreLocalization/CycleLanguageByKeyboard.h"
#include "Game/Startup/Preloading.h"
#include "Modules/DebugMenu/DebugMenuController.h"
#include "Modules/ServiceLocator/PersistentServices.h"

namespace Tandwick {
namespace {

constexpr float kDebugButtonHeight = 0.75f;

/// Marks the level's buttons and counters as hideable, without the scene having to know of it.
void MarkLevelInterface(const std::string& /*sceneName*/) {
    for (const auto& root : SceneManager::Get().ActiveScene().Roots()) {
        if (const Ref<SceneObject> hud = root->FindInChildren("Hud")) {
            hud->GetOrAdd<InvisibleUI>();
        }
    }
}

void ShowDebugTools() {
    Services::InstantiatePersistent<FrameRateMonitor>("Debug/FrameRateMonitor");
    Services::InstantiatePersistent<LogConsole>("Debug/LogConsole");
    SceneObject::CreatePersistent("CycleLanguageByKeyboard").Add<CycleLanguageByKeyboard>();

    DebugMenuController& menu = DebugMenuLoading::LoadDefaultDebugMenu();
    menu.DebugButton().Add<InvisibleUI>();
    menu.SetDebugButtonVerticalAnchor(kDebugButtonHeight);
    SceneManager::Get().onSceneLoaded.Connect(menu, MarkLevelInterface);
    SceneManager::Get().onSceneLoaded.Connect(menu, OrvaneDebugSceneButton::AddTo);
}

[[maybe_unused]] const bool kAreProvided = Preloading::ProvideDebugTools(ShowDebugTools);

}  // namespace
}  // namespace Tandwick
