#pragma once

#include <string>

#include "Engine/Scene/Template.h"

namespace Tandwick {

class Camera;
class LevelInfo;
class SpriteRenderer;

/// Plays one level on a bare page, without the game scene's intro, interface or consequences.
class LevelSandbox final : public Component {
public:
    /// Replaces the level that is open. Its first step comes with the next frame.
    LevelInfo& Play(const Template<LevelInfo>& level);

private:
    void FitCamera();

    Template<> m_simulationTemplate;
    Ref<Camera> m_camera;
    Ref<SpriteRenderer> m_page;
    Ref<SpriteRenderer> m_grid;

    Ref<SceneObject> m_simulation;
    Ref<LevelInfo> m_level;

    COMPONENT(LevelSandbox, Component, (m_simulationTemplate, m_camera, m_page, m_grid))
};

}  // namespace Tandwick
