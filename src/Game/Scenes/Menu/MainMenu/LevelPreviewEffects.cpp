#include "Game/Scenes/Menu/MainMenu/LevelPreviewEffects.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Game/Scenes/Menu/Effects/UiImageDoodleEffect.h"
#include "Game/Scenes/Menu/Notepad/SpriteSequenceAnimation.h"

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
    const float closeness = Clamp01(1.0f - std::abs(value));
    m_scaleTarget->SetLocalScale(Lerp(m_minScale, m_maxScale, closeness));
    const bool isNear = closeness > 0.5f;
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
}

}  // namespace Tandwick
