/*
 * Steps through a list of objects by time, keeping just the current one active and wrapping to the
 * first after the last.
 */
#include "Game/Scenes/Gameplay/Visuals/SceneObjectsSequenceAnimation.h"

#include "Engine/Core/Time.h"

namespace Tandwick {

REGISTER_COMPONENT(SceneObjectsSequenceAnimation);

void SceneObjectsSequenceAnimation::OnLateUpdate() {
    m_delta += Time::Delta();
    if (m_delta >= m_interval && !m_objects.empty()) {
        // Keeps the remainder: 0.52 s against 0.5 leaves 0.02 towards the next step.
        m_delta -= m_interval;
        m_currentIndex = (m_currentIndex + 1) % m_objects.size();
        ShowCurrent();
    }
}

void SceneObjectsSequenceAnimation::ShowCurrent() const {
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        m_objects[i]->SetActive(i == m_currentIndex);
    }
}

}  // namespace Tandwick
