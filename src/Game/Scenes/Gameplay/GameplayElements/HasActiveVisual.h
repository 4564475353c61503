#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Shows one of two looks. Either may be missing.
class HasActiveVisual final : public Component {
public:
    void SetActive(bool value);

private:
    Ref<SceneObject> m_normalVisual;
    Ref<SceneObject> m_activeVisual;
    bool m_active = false;

    COMPONENT(HasActiveVisual, Component, (m_normalVisual, m_activeVisual))
};

}  // namespace Tandwick
