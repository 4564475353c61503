#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class MaterialPointAttached;

/// Lets a rotating record or an axis element carry its object round.
class RotatingChildElement final : public Component {
public:
    /// It rides no longer: it was destroyed, or it is a bubble that has caught something.
    Signal<RotatingChildElement&> onRemoved;

    /// In level space: of its point, or of its object if it has none.
    Vec2 position() const;
    /// Both move it. If it repeats the rotation, the first turns it clockwise by the angle and the second sets that.
    void UpdateTransform(Vec2 newPosition, float angle);
    void SetTransform(Vec2 newPosition, float angle);
    void SetRepeatRotation(bool repeat) { m_repeatRotation = repeat; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Whether it turns with its carrier, or keeps its orientation.
    bool m_repeatRotation = false;

    Ref<MaterialPointAttached> m_materialPointAttached;

    COMPONENT(RotatingChildElement, Component, (m_repeatRotation))
};

}  // namespace Tandwick
