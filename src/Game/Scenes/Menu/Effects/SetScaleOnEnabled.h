#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Undoes whatever an interrupted animation left of its object's scale.
class SetScaleOnEnabled final : public Component {
private:
    void OnEnable() override { Object().SetLocalScale(m_targetScale); }

    Vec3 m_targetScale{1};

    COMPONENT(SetScaleOnEnabled, Component, (m_targetScale))
};

}  // namespace Tandwick
