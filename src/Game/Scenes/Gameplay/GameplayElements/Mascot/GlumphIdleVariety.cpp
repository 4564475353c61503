/*
 * Listens for the end of an idle animation and starts another, picked at random by weight.
 * Animations outside its list are left alone, so it can share a skeleton with code that plays
 * other ones.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/GlumphIdleVariety.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton.h"
#include "Modules/Utility/WeightedRandomBag.h"

namespace Tandwick {

REGISTER_COMPONENT(GlumphIdleVariety);

void GlumphIdleVariety::Validate() const {
    for (const IdleAnimation& idle : m_animations) {
        // Catches a misspelt name when the data is checked, before a draw could pick it.
        if (!m_skeleton->HasAnimation(idle.animationName)) {
            throw DataError(fmt::format("the skeleton has no animation \"{}\"", idle.animationName));
        }
    }
}

void GlumphIdleVariety::OnEnable() {
    WhileEnabled().Keep(m_skeleton->onComplete.Connect(std::bind_front(&GlumphIdleVariety::OnAnimationComplete, this)));
}

bool GlumphIdleVariety::IsIdleAnimation(std::string_view name) const {
    return std::ranges::any_of(m_animations, [&](const IdleAnimation& idle) { return idle.animationName == name; });
}

void GlumphIdleVariety::OnAnimationComplete(int track, std::string_view name) {
    if (m_animations.size() < 2 || !IsIdleAnimation(name)) {
        return;
    }
    WeightedRandomBag<const IdleAnimation*> candidates;
    for (const IdleAnimation& idle : m_animations) {
        // The exclusion goes by name. After a non-default idle of weight 1, a default of weight 3
        // and another of weight 1 remain, so the default follows three times in four.
        if (idle.isDefaultAnimation || idle.animationName != name) {
            candidates.Add(&idle, idle.chanceWeight);
        }
    }
    // The result is null if nothing could be drawn, and the track is then left as it is.
    if (const IdleAnimation* next = candidates.GetRandom(RandomStream::Cosmetic)) {
        if (next->soundEffect) {
            next->soundEffect->Play();
        }
        m_skeleton->SetAnimation(track, next->animationName, next->isDefaultAnimation);
    }
}

}  // namespace Tandwick
