#pragma once

#include <string>

#include "Engine/Scene/Template.h"

namespace Tandwick {

class Camera;
class LevelInfo;
class SpriteRenderer;

/// Plays one level on a bare page, without the game scene's intro, interface or consequences. It is for trying levels
/// and elements out, and for their tests. It logs how the play ended, and Escape starts it again.
class LevelSandbox final : public Component {
public:
    /// For a host, in place of Preloading::Launch: starts the game's services, and then the level.
    static void Launch(std::string levelName);

    /// Replaces the level that is open. Its first step comes with the next frame.
    LevelInfo& Play(const Template<LevelInfo>& level);

private:
    void OnUpdate() override;

    void FitCamera();
    void ReportEnd();

    Template<> m_simulationTemplate;
    Ref<Camera> m_camera;
    Ref<SpriteRenderer> m_page;
    Ref<SpriteRenderer> m_grid;

    Template<LevelInfo> m_levelTemplate;
    Ref<SceneObject> m_simulation;
    Ref<LevelInfo> m_level;
    int m_starsTotal = 0;
    bool m_hasEnded = false;

    COMPONENT(LevelSandbox, Component, (m_simulationTemplate, m_camera, m_page, m_grid))
};

}  // namespace Tandwick
