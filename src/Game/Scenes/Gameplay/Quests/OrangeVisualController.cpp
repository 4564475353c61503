/*
 * Shows an orange as a row of stage sprites, of which a processed section leaves just one visible.
 * The caller may report the same section every step, since the set of processed ones lets each act
 * once. Vanishing only spawns particles at the root.
 */
#include "Game/Scenes/Gameplay/Quests/OrangeVisualController.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Graphics/SpriteRenderer.h"

namespace Tandwick {

REGISTER_COMPONENT(OrangeVisualController);

void OrangeVisualController::SetVisualsActive(bool hideVisuals) {
    if (!m_visualProgressStep.empty()) {
        m_visualProgressStep.back()->Object().SetActive(!hideVisuals);
    }
}

void OrangeVisualController::AnimateActivation() {
    for (const Ref<SpriteRenderer>& stage : m_visualProgressStep) {
        stage->Object().SetActive(true);
    }
}

void OrangeVisualController::ProcessSection(int currentSectionIndex) {
    // The top index is the whole fruit, with nothing bitten off yet. With three stages, 2 is
    // ignored, 1 and 0 each show their own sprite, and -1 passes through to clear the last.
    if (m_visualProgressStep.empty() || currentSectionIndex == TotalSections() - 1 ||
        !m_processedSections.insert(currentSectionIndex).second) {
        return;
    }
    if (m_scaleFeedback) {
        // Stopped first so that a bite during the previous animation starts it afresh.
        m_scaleFeedback->Stop();
        m_scaleFeedback->Play();
    }
    if (m_enableVanishingSound && m_vanishingPartSFX) {
        m_vanishingPartSFX->Play();
    }
    // -1 hides them all.
    for (int index = 0; index < TotalSections(); ++index) {
        m_visualProgressStep[index]->Object().SetActive(index == currentSectionIndex);
    }
}

void OrangeVisualController::AnimateVanishing() {
    if (m_root) {
        SpawnInLevel(m_bubbleParticles, *m_root);
    }
}

}  // namespace Tandwick
