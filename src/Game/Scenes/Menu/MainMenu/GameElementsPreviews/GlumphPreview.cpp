/*
 * Plays a greeting drawn by weight and then the idle animation, and switches the parts of the
 * bubble together.
 */
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/GlumphPreview.h"

#include "Engine/Animation/Skeleton.h"
#include "Modules/Utility/WeightedRandomBag.h"

namespace Tandwick {

REGISTER_COMPONENT(GlumphPreview);

void GlumphPreview::PlayAppearanceAnimation() {
    // The bag is filled afresh on each call, so earlier greetings do not affect the next draw.
    WeightedRandomBag<std::string> greetings;
    for (const RandomAnimation& animation : m_animations) {
        greetings.Add(animation.animationName, animation.weight);
    }
    m_skeleton->SetAnimation(0, greetings.GetRandom(RandomStream::Cosmetic), false);
    m_skeleton->AddAnimation(0, m_animationNameIdle, true);
}

void GlumphPreview::SetBubbleEnabled(bool value) {
    for (const Ref<SceneObject>& part : m_bubble) {
        part->SetActive(value);
    }
}

}  // namespace Tandwick
