/*
 * Shows a bunch of grapes one after another and later pops them singly by section index. Both
 * sequences run as coroutines tied to this object's life. Sections are refused while the bunch is
 * still appearing, and the set of processed ones keeps a grape from popping twice or being shown
 * again.
 */
#include "Game/Scenes/Gameplay/Quests/GrapeVisualController.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Tasks/Wait.h"

namespace Tandwick {

REGISTER_COMPONENT(GrapeVisualController);

// The flag hides: true switches the grapes and the leaf off.
void GrapeVisualController::SetVisualsActive(bool hideVisuals) {
    for (const Ref<SpriteRenderer>& grape : m_visualProgressStep) {
        grape->Object().SetActive(!hideVisuals);
    }
    if (m_leafElement) {
        m_leafElement->SetActive(!hideVisuals);
    }
}

void GrapeVisualController::AnimateActivation() {
    RunUntilDestroyed(Activate());
}

Task<> GrapeVisualController::Activate() {
    m_isActivationInProgress = true;
    if (m_leafElement) {
        m_leafElement->SetActive(true);
    }
    for (int index = 0; index < TotalSections(); ++index) {
        if (m_processedSections.contains(index)) {
            continue;
        }
        m_visualProgressStep[index]->Object().SetActive(true);
        // The wait also follows the last grape, so five grapes at 0.1 take 0.5 seconds, which
        // matches ActivationDuration.
        co_await Seconds(m_visualActivationOffset);
    }
    m_isActivationInProgress = false;
}

void GrapeVisualController::ProcessSection(int currentSectionIndex) {
    // The insertion comes last, so a section refused during activation is not recorded and can
    // still pop on a later call.
    if (m_isActivationInProgress || currentSectionIndex < 0 || currentSectionIndex >= TotalSections() ||
        !m_processedSections.insert(currentSectionIndex).second) {
        return;
    }
    RunUntilDestroyed(Pop(currentSectionIndex));
}

Task<> GrapeVisualController::Pop(int index) {
    const Ref<SceneObject> grape = m_visualProgressStep[index]->Object();
    Tweens::Scale(grape, m_scaleTo, m_scaleDuration);
    co_await Seconds(m_scaleDuration);
    grape->SetActive(false);
    // Sections are counted down, which makes index 0 the last grape.
    if (index == 0 && m_leafElement) {
        m_leafElement->SetActive(false);
    }
    SpawnInLevel(m_bubbleParticles, *grape);
}

}  // namespace Tandwick
