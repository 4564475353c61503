#pragma once

#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class ScreenAnimationHelper;

struct PracticePromptSettings : SceneSettings {};

/// The question about practice levels as a screen of its own. Either answer leads to the main menu, which decides.
class PracticePromptController final : public SceneController<PracticePromptController, PracticePromptSettings> {
public:
    static constexpr std::string_view kSceneName = "PracticePromptScene";

    void OnYesPressed() { GoBack(); }
    void OnNoPressed() { GoBack(); }

private:
    void OnStart() override;
    void GoBack();

    Ref<ScreenAnimationHelper> m_animationHelper;
    bool m_isLeaving = false;

    COMPONENT(PracticePromptController, SceneController, (m_animationHelper), (OnYesPressed, OnNoPressed))
};

}  // namespace Tandwick
