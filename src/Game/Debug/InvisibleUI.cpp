#include "Game/Debug/InvisibleUI.h"

#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/CanvasGroup.h"

namespace Tandwick {
namespace {

struct Invisibility final : System {
    bool isOn = false;
};

}  // namespace

bool InvisibleUI::IsInvisible() {
    return Runtime::Get<Invisibility>().isOn;
}

void InvisibleUI::SetInvisible(bool invisible) {
    Runtime::Get<Invisibility>().isOn = invisible;
    for (const Ref<InvisibleUI>& element : SceneManager::Get().FindAll<InvisibleUI>()) {
        element->SetElementInvisible(invisible);
    }
}

void InvisibleUI::OnCreate() {
    if (IsInvisible()) {
        SetElementInvisible(true);
    }
}

void InvisibleUI::SetElementInvisible(bool invisible) {
    Object().GetOrAdd<CanvasGroup>().alpha = invisible ? 0.0f : 1.0f;
}

}  // namespace Tandwick
