/*
 * Switches a body's gravity and its optional effect as magic paths capture and release it, and has
 * the effect's particles simulated in the space of the level, if it is in one.
 */
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/MagicPathTarget.h"

#include "Engine/Graphics/ParticleSystem.h"
#include "Game/Levels/LevelInfo.h"

namespace Tandwick {

REGISTER_COMPONENT(MagicPathTarget);

void MagicPathTarget::OnCreate() {
    ElementTarget::OnCreate();
    // Release puts back this value, so it has to be read before the first capture sets the
    // multiplier to 0.
    m_normalGravity = point().gravityMultiplier;
    // What is left behind lies on the page, and moves with it.
    if (const Ref<LevelInfo> level = Object().GetInParents<LevelInfo>(); level && m_visualEffect) {
        for (const Ref<ParticleSystem>& glitter : m_visualEffect->GetAll<ParticleSystem>()) {
            glitter->space = level->Object();
        }
    }
}

void MagicPathTarget::SetCaptured(bool captured) {
    m_captured = captured;
    point().gravityMultiplier = captured ? 0.0f : m_normalGravity;
    ShowEffect(captured);
}

void MagicPathTarget::ShowEffect(bool shown) {
    if (m_visualEffect) {
        m_visualEffect->SetActive(shown);
    }
}

}  // namespace Tandwick
