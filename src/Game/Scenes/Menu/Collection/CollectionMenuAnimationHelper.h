#pragma once

#include "Engine/Scene/BoundEvent.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class ClipPlayer;
class FeedbackPlayer;
struct Clip;

/// Brings the collection's screen in, with a clip that also says when the pages follow.
class CollectionMenuAnimationHelper final : public Component {
public:
    /// The anniversary's celebration comes without the calendar's button.
    void PlayAppearance(bool withCalendar, bool reduceMotion);
    /// Called by the appearance clips.
    void OnShowCollections() { onShowCollections.Emit(m_collectionDelay); }
    void OnMenuAppeared();

    /// Carries the seconds between one page and the next.
    Signal<float> onShowCollections;
    /// The screen is in and may be touched.
    BoundEvent<> onMenuAppeared;

private:
    Task<> AppearAtOnce();

    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_appearanceClip;
    Asset<Clip> m_appearanceClipNoCalendar;
    Ref<FeedbackPlayer> m_appearanceSound;
    float m_collectionDelay = 0.2f;
    float m_animationSpeed = 1.0f;

    COMPONENT(CollectionMenuAnimationHelper, Component,
              (onMenuAppeared, m_animation, m_appearanceClip, m_appearanceClipNoCalendar, m_appearanceSound,
               m_collectionDelay, m_animationSpeed),
              (OnShowCollections, OnMenuAppeared))
};

}  // namespace Tandwick
