#pragma once

#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class FullscreenTransitionLauncher;
class ScreenAnimationHelper;

struct AboutMenuSettings : SceneSettings {};

/// The few pages that tell a new player what the game is about. They are shown until they have been closed once.
class AboutMenuController final : public SceneController<AboutMenuController, AboutMenuSettings> {
public:
    static constexpr std::string_view kSceneName = "AboutMenuScene";
    static constexpr bool kIsStartUp = true;

    void OnNextButtonPressed();
    void OnBackButtonPressed();

private:
    void OnStart() override;
    void ShowCurrentScreen();
    void AdvanceScreen();
    bool IsOnLastScreen() const { return m_currentScreenIndex + 1 >= m_screens.size(); }

    std::vector<Ref<SceneObject>> m_screens;
    Ref<SceneObject> m_nextButton;
    Ref<SceneObject> m_exitButton;
    Ref<FullscreenTransitionLauncher> m_fullscreenTransition;
    Ref<ScreenAnimationHelper> m_animationHelper;
    std::size_t m_currentScreenIndex = 0;
    bool m_isClosing = false;

    COMPONENT(AboutMenuController, SceneController,
              (m_screens, m_nextButton, m_exitButton, m_fullscreenTransition, m_animationHelper),
              (OnNextButtonPressed, OnBackButtonPressed))
};

}  // namespace Tandwick
