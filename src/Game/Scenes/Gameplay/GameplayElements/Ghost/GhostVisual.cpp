/*
 * Shows the ghost's picture at option 0 and the clouds at any other, in answer to the ghost's two
 * signals. The first signal hides what leaves; the second brings in what has come, as it needs the
 * new element. Between changes, each late update steers the clouds to the element and bobs the
 * picture.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Ghost/GhostVisual.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Ghost/Ghost.h"
#include "Game/Scenes/Gameplay/GameplayElements/Ghost/GhostCloudsVfx.h"

namespace Tandwick {

REGISTER_COMPONENT(GhostVisual);

void GhostVisual::OnStart() {
    if (!m_ghost) {
        Log::Error("GhostVisual: Ghost reference is not set");
        // OnLateUpdate reads the ghost, so it must not run without one.
        SetEnabled(false);
        return;
    }
    m_ghost->onBeforeOptionChanged.Connect(*this, &GhostVisual::OnBeforeOptionChanged);
    m_ghost->onOptionChanged.Connect(*this, &GhostVisual::OnOptionChanged);
    ShowGhost(m_ghost->currentOption() == 0, true);
    m_clouds->SetVisible(m_ghost->currentOption() != 0, true);
    if (m_ghostFloatAssignRandomOffsetOnStart) {
        m_ghostFloatFrequency = Random::Value(RandomStream::Cosmetic);
    }
}

void GhostVisual::OnLateUpdate() {
    // Without an element the clouds keep their last target.
    if (const Ref<GhostElement> element = m_ghost->currentElement()) {
        m_clouds->SetTargetPosition(element->Object().Position());
    }
    const float phase = static_cast<float>(Time::Now()) * m_ghostFloatFrequency + m_ghostFloatRandomOffset;
    // PingPong runs from 0 to 1 and back, so a frequency of 0.5 takes 4 seconds for a full bob.
    // SmoothStep slows it at both ends.
    const float height = SmoothStep(-m_ghostFloatAmplitude, m_ghostFloatAmplitude, PingPong(phase, 1.0f));
    m_ghostSprite->Object().SetLocalPosition(Vec2(0.0f, height));
}

void GhostVisual::OnBeforeOptionChanged(int oldOption, int newOption) {
    // A change from one element to another takes neither branch, and the clouds stay.
    if (oldOption == 0) {
        ShowGhost(false, false);
    } else if (newOption == 0) {
        // If the element is already gone, the clouds go at once instead of fading.
        m_clouds->SetVisible(false, !m_ghost->currentElement());
    }
}

void GhostVisual::OnOptionChanged(int oldOption, int currentOption) {
    if (currentOption == 0) {
        ShowGhost(true, false);
        return;
    }
    const Ref<GhostElement> element = m_ghost->currentElement();
    if (oldOption != 0) {
        m_clouds->PlayBounceAnimation();
    } else if (element) {
        // Coming from the ghost, the clouds start at the element instead of drifting over from
        // their last place.
        m_clouds->TeleportTo(element->Object().Position());
    }
    if (const Ref<SceneObject> picture = element ? element->GetVisualRoot() : nullptr) {
        Tweens::Kill(picture);
        // The picture grows to a scale of 1, whatever it had in its template.
        picture->SetLocalScale(0.0f);
        Tweens::Scale(picture, 1.0f, m_elementInAnimation.duration).SetEase(m_elementInAnimation.ease);
    }
    m_clouds->SetVisible(true, false);
}

void GhostVisual::ShowGhost(bool shown, bool immediate) {
    const GhostAnimationInfo& info = shown ? m_ghostInAnimation : m_ghostOutAnimation;
    const float presence = shown ? 1.0f : 0.0f;
    Tweens::Kill(m_ghostSprite);
    Tweens::Kill(m_ghostSpriteTransform);
    // An interrupted move starts again from its first position, while the fade and the scaling go
    // on from their present values.
    m_ghostSpriteTransform->SetLocalPosition(info.startMovePosition);
    Tweens::Fade(m_ghostSprite, presence, info.duration).SetEase(info.alphaEase);
    Tweens::Scale(m_ghostSpriteTransform, presence, info.duration).SetEase(info.scaleEase);
    Tweens::Move(m_ghostSpriteTransform, info.endMovePosition, info.duration).SetEase(info.moveEase);
    // Completing the same tweens makes the immediate result equal to the animated one.
    if (immediate) {
        Tweens::Complete(m_ghostSprite);
        Tweens::Complete(m_ghostSpriteTransform);
    }
}

}  // namespace Tandwick
