#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Shows its objects one after another, round and round.
class SceneObjectsSequenceAnimation final : public Component {
private:
    void OnStart() override { ShowCurrent(); }
    void OnLateUpdate() override;
    void ShowCurrent() const;

    std::vector<Ref<SceneObject>> m_objects;
    float m_interval = 0.5f;

    std::size_t m_currentIndex = 0;
    float m_delta = 0.0f;

    COMPONENT(SceneObjectsSequenceAnimation, Component, (m_objects, m_interval))
};

}  // namespace Tandwick
