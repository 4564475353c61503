#pragma once

#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class PlayerProgress;
class Slider;

struct OrvaneDebugSceneSettings : SceneSettings {};

/// A test screen, reached from the options, that resets the player, fills their calendar and unlocks what play would.
class OrvaneDebugSceneController final : public SceneController<OrvaneDebugSceneController, OrvaneDebugSceneSettings> {
public:
    static constexpr std::string_view kSceneName = "Debug/OrvaneDebugScene";

    void OnSlowMotionSliderChanged(float value);
    void OnResetProgressPressed();
    void OnSetRandomProgressPressed();
    void OnResetTutorialPressed();
    void OnUnlockAllLevelsPressed();
    void OnUnlockAllHatsPressed();
    void OnBackButtonPressed();

private:
    void OnAwake() override;

    Ref<Slider> m_slowMotionSlider;
    PlayerProgress* m_player = nullptr;

    COMPONENT(OrvaneDebugSceneController, SceneController, (m_slowMotionSlider),
              (OnSlowMotionSliderChanged, OnResetProgressPressed, OnSetRandomProgressPressed, OnResetTutorialPressed,
               OnUnlockAllLevelsPressed, OnUnlockAllHatsPressed, OnBackButtonPressed))
};

}  // namespace Tandwick
