/*
 * Scales a card by its distance from the centre and starts or stops the animated parts among its
 * children. Those parts are looked up at each change of focus and not kept, so a miniature built
 * later is reached by calling OnElementFocused again, as LevelPreview does. Between these calls
 * the update only scrolls the one material that the magic paths share.
 */
#include "Game/Scenes/Menu/MainMenu/LevelPreviewEffects.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Material.h"
#include "Game/Scenes/Menu/Effects/UiImageDoodleEffect.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/GlumphPreview.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/MagicPathMeshPreview.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/MagicPathPreview.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/WaterPreview.h"
#include "Game/Scenes/Shared/Notepad/SpriteSequenceAnimation.h"

namespace Tandwick {

REGISTER_COMPONENT(LevelPreviewEffects);

namespace {

template <class Effect>
void EnableAll(const SceneObject& card, bool enabled) {
    for (const Ref<Effect>& effect : card.GetAllInChildren<Effect>(true)) {
        effect->SetEnabled(enabled);
    }
}

}  // namespace

void LevelPreviewEffects::OnDistanceToCenterChanged(float value) {
    // The side does not matter, only the distance. With scales of 0.86 and 1, a distance of 0.25
    // gives a closeness of 0.75 and a scale of 0.965; from a distance of 1 on, the scale stays at
    // 0.86.
    const float closeness = Clamp01(1.0f - std::abs(value));
    m_scaleTarget->SetLocalScale(Lerp(m_minScale, m_maxScale, closeness));
    const bool isNear = closeness > 0.5f;
    // The effect plays on the step from far to near only. The exchange stands first so that
    // leaving is stored too; otherwise the card would stay silent when it came back.
    if (!std::exchange(m_isSoundEffectPlayed, isNear) && isNear) {
        m_levelTransitionEffect->Play();
    }
}

void LevelPreviewEffects::OnElementFocused(bool value) {
    EnableAll<UiImageDoodleEffect>(Object(), value);
    EnableAll<SpriteSequenceAnimationUi>(Object(), value);
    for (const Ref<Skeleton>& skeleton : Object().GetAllInChildren<Skeleton>(true)) {
        skeleton->timeScale = value ? 1.0f : 0.0f;
    }
    for (const Ref<WaterPreview>& water : Object().GetAllInChildren<WaterPreview>()) {
        water->OnElementFocused(value);
    }
    AnimateMagicPaths(value);
    if (value) {
        for (const Ref<GlumphPreview>& glumph : Object().GetAllInChildren<GlumphPreview>()) {
            glumph->PlayAppearanceAnimation();
        }
    }
}

void LevelPreviewEffects::AnimateMagicPaths(bool animated) {
    EnableAll<MagicPathPreview>(Object(), animated);
    for (const Ref<MagicPathMeshPreview>& band : Object().GetAllInChildren<MagicPathMeshPreview>()) {
        // A copy made from the first band found, so that scrolling does not move that band's
        // initial material. Every band gets this same copy, and one offset moves them all
        // together.
        if (!m_magicPathAnimatedMaterial) {
            m_magicPathAnimatedMaterial = std::make_shared<Material>(band->InitialMaterial());
        }
        band->SetAnimated(animated, m_magicPathAnimatedMaterial);
    }
}

void LevelPreviewEffects::OnUpdate() {
    if (m_magicPathAnimatedMaterial) {
        float& offset = m_magicPathAnimatedMaterial->textureOffset.y;
        // Wrapped so that the offset stays small however long the menu is open: at a speed of 0.2,
        // an offset of 0.1 becomes 0.9 after a second.
        offset = Repeat(offset - Time::Delta() * m_magicPathMovementSpeed, 1.0f);
    }
}

}  // namespace Tandwick
