/*
 * Moves a group between two anchored positions, in a time proportional to the distance left. Set
 * records the wanted state and Slide carries it out.
 */
#include "Game/Scenes/Menu/Calendar/Month/OffsetGroup.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/RectTransform.h"

namespace Tandwick {

REGISTER_COMPONENT(OffsetGroup);

namespace {

/// A slide over more of the way than this waits for the delay.
constexpr float kDelayedShare = 0.9f;

}  // namespace

void OffsetGroup::Set(bool show, bool immediate) {
    if (!immediate && show == m_showing) {
        return;
    }
    m_showing = show;
    Slide(immediate);
}

void OffsetGroup::Slide(bool immediate) {
    if (!m_groupRoot) {
        return;
    }
    // The old tween goes first, or it would go on pulling the root towards its former target.
    Tweens::Kill(m_groupRoot);
    RectTransform& root = m_groupRoot->RequireRect();
    const Vec2 target = m_showing ? m_showingPosition : m_hidingPosition;
    const float way = glm::length(m_showingPosition - m_hidingPosition);
    const float share = way > 0 ? glm::length(target - root.AnchoredPosition()) / way : 0.0f;
    if (immediate || share <= 0) {
        root.SetAnchoredPosition(target);
        return;
    }
    // Turned back 40 units into a way of 100, the share is 0.4: a 0.5 second slide takes 0.2
    // seconds and skips the delay.
    Tweens::MoveAnchored(m_groupRoot, target, share * m_duration)
        .SetEase(m_ease)
        .SetDelay(share > kDelayedShare ? m_delay : 0.0f);
}

}  // namespace Tandwick
