#pragma once

#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class ScreenAnimationHelper;

struct QuitConfirmSettings : SceneSettings {};

/// Asks whether the player really wants to leave, with the main menu held ready behind it.
class QuitConfirmController final : public SceneController<QuitConfirmController, QuitConfirmSettings> {
public:
    static constexpr std::string_view kSceneName = "QuitConfirmScene";
    static constexpr bool kIsStartUp = true;

    Task<> OnBackToMenuPressed();
    /// Quitting pauses first, which saves.
    void OnExitGamePressed();

private:
    void OnStart() override;
    Task<> PrepareMainMenu();

    Ref<ScreenAnimationHelper> m_animationHelper;
    TaskHandle m_preparation;
    bool m_isLeaving = false;

    COMPONENT(QuitConfirmController, SceneController, (m_animationHelper), (OnBackToMenuPressed, OnExitGamePressed))
};

}  // namespace Tandwick
