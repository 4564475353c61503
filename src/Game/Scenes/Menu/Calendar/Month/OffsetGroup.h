#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Slides a group between a shown and a hidden place. A slide that is turned back halfway takes half the time.
class OffsetGroup final : public Component {
public:
    bool showing() const { return m_showing; }
    /// A repeated request for the state it is in does nothing, unless it is immediate.
    void Set(bool show, bool immediate);

private:
    void OnStart() override { Slide(true); }
    void Slide(bool immediate);

    bool m_showing = false;
    Ref<SceneObject> m_groupRoot;
    Vec2 m_showingPosition{0};
    Vec2 m_hidingPosition{0};
    /// Seconds of a whole slide.
    float m_duration = 0.5f;
    /// Before a slide over most of the way.
    float m_delay = 0;
    Ease m_ease = Ease::OutQuad;

    COMPONENT(OffsetGroup, Component,
              (m_showing, m_groupRoot, m_showingPosition, m_hidingPosition, m_duration, m_delay, m_ease))
};

}  // namespace Tandwick
