#pragma once

#include "Game/Scenes/Menu/MissionResult/MissionResultView.h"
#include "Game/Scenes/Menu/Widgets/FlowScaleAnimation.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

/// The missions' result screen needs nothing to be told.
struct MissionResultSettings : SceneSettings {};

/// Shows, once, the badge that the missions of the last event have earned, and awards it.
class MissionResultController final : public SceneController<MissionResultController, MissionResultSettings> {
public:
    static constexpr std::string_view kSceneName = "MissionResultScene";

    void OnContinueButtonPressed() { ReturnToMainScreen(); }

private:
    void OnStart() override { Open(); }

    void Open();
    void ReturnToMainScreen();

    Ref<FlowScaleAnimation> m_animationHelper;
    Ref<SceneObject> m_mainScreenContainer;
    Ref<MissionResultView> m_resultView;

    COMPONENT(MissionResultController, SceneController, (m_animationHelper, m_mainScreenContainer, m_resultView),
              (OnContinueButtonPressed))
};

}  // namespace Tandwick
