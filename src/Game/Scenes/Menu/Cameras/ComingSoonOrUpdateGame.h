#pragma once

#include "Engine/Calendar/DateTime.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

/// The card after the last level: promises more, or asks for an update once the calendar has run past what shipped.
class ComingSoonOrUpdateGame final : public Component {
private:
    void OnEnable() override;
    void OnUpdate() override;

    void Refresh(DateTime now);

    Ref<SceneObject> m_comingSoon;
    Ref<SceneObject> m_updateGame;
    DateTime m_lastTimeUpdate;

    COMPONENT(ComingSoonOrUpdateGame, Component, (m_comingSoon, m_updateGame))
};

}  // namespace Tandwick
