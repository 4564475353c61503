#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// A point that the path of its parent object runs through.
class MagicPathKeyPoint final : public Component {
public:
    /// In the space of the object that holds the path: level space, for a path of a level. In a template too.
    Vec3 position() const;
    /// From the centre line to each edge.
    float pathWidth() const { return m_pathWidth; }

private:
    float m_pathWidth = 1.0f;

    COMPONENT(MagicPathKeyPoint, Component, (m_pathWidth))
};

}  // namespace Tandwick
