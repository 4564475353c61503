#include "Game/Debug/Overlays/FrameRateMonitor.h"
#include "Game/Debug/Overlays/LogConsole.h"
#include "Game/MoreLocalization/CycleLanguageByKeyboard.h"
#include "Game/Startup/Preloading.h"
#include "Modules/DebugMenu/DebugMenuController.h"
#include "Modules/ServiceLocator/PersistentServices.h"

namespace Tandwick {
namespace {

constexpr float kDebugButtonHeight = 0.75f;

void ShowDebugTools() {
    Services::InstantiatePersistent<FrameRateMonitor>("Debug/FrameRateMonitor");
    Services::InstantiatePersistent<LogConsole>("Debug/LogConsole");
    SceneObject::CreatePersistent("CycleLanguageByKeyboard").Add<CycleLanguageByKeyboard>();

    DebugMenuController& menu = DebugMenuLoading::LoadDefaultDebugMenu();
    menu.SetDebugButtonVerticalAnchor(kDebugButtonHeight);
}

[[maybe_unused]] const bool kAreProvided = Preloading::ProvideDebugTools(ShowDebugTools);

}  // namespace
}  // namespace Tandwick
