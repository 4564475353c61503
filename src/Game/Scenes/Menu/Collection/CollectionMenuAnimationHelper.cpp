#include "Game/Scenes/Menu/Collection/CollectionMenuAnimationHelper.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/FeedbackPlayer.h"

namespace Tandwick {

REGISTER_COMPONENT(CollectionMenuAnimationHelper);

void CollectionMenuAnimationHelper::PlayAppearance(bool withCalendar) {
    m_animation->Play(withCalendar ? m_appearanceClip : m_appearanceClipNoCalendar, m_animationSpeed);
    m_appearanceSound->Play();
}

}  // namespace Tandwick
