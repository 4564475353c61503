#include "Game/Scenes/Menu/Collection/CollectionMenuAnimationHelper.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/FeedbackPlayer.h"

namespace Tandwick {

REGISTER_COMPONENT(CollectionMenuAnimationHelper);

namespace {

/// Without motion the screen is in at once, but a frame later, as if a clip had played.
constexpr float kStillAppearanceSeconds = 0.0001f;

}  // namespace

void CollectionMenuAnimationHelper::PlayAppearance(bool withCalendar, bool reduceMotion) {
    if (reduceMotion) {
        StopTasks();
        OnShowCollections();
        Run(AppearAtOnce());
        return;
    }
    m_animation->Play(withCalendar ? m_appearanceClip : m_appearanceClipNoCalendar, m_animationSpeed);
    m_appearanceSound->Play();
}

Task<> CollectionMenuAnimationHelper::AppearAtOnce() {
    co_await Seconds(kStillAppearanceSeconds);
    OnMenuAppeared();
}

void CollectionMenuAnimationHelper::OnMenuAppeared() {
    // Waking the screen again must not replay its entrance.
    m_animation->ClearAutoPlay();
    onMenuAppeared.Emit();
}

}  // namespace Tandwick
