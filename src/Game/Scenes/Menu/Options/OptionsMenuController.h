#pragma once

#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class FlowScaleAnimation;
class FullscreenTransitionLauncher;
class IAudioManager;
class IHapticManager;
class OptionsToggleState;
class OrvaneController;
class Slider;
class Text;

struct OptionsMenuSettings : SceneSettings {};

/// Volumes, switches, the language and the way back to the tutorial. Changes act at once and are saved on closing.
class OptionsMenuController final : public SceneController<OptionsMenuController, OptionsMenuSettings> {
public:
    static constexpr std::string_view kSceneName = "OptionsMenuScene";
    static constexpr bool kIsStartUp = true;

    void OnSoundValueChanged(float volume);
    void OnMusicValueChanged(float volume);
    void OnAmbientValueChanged(float volume);
    void OnHapticPressed();
    void OnReduceVisualsPressed();
    void OnLanguagePressed();
    void OnSupportPressed();
    void OnTutorialButtonPressed();
    void OnCloseButtonPressed();

private:
    void OnAwake() override;
    void OnStart() override;
    /// False when the screen is being left already.
    bool BeginLeaving() { return !std::exchange(m_isTransitioning, true); }

    Ref<Slider> m_soundSlider;
    Ref<Slider> m_musicSlider;
    Ref<Slider> m_ambientSlider;
    Ref<SceneObject> m_hapticButton;
    Ref<OptionsToggleState> m_hapticState;
    Ref<OptionsToggleState> m_visualsState;
    Ref<OptionsToggleState> m_motionState;
    Ref<Text> m_versionText;
    Ref<FlowScaleAnimation> m_animationHelper;
    Ref<FullscreenTransitionLauncher> m_fullscreenTransition;
    /// A web address, or a page among the resources.
    std::string m_supportPage;
    bool m_isTransitioning = false;

    // What the switches and sliders change.
    IAudioManager* m_audio = nullptr;
    IHapticManager* m_haptics = nullptr;
    Ref<OrvaneController> m_orvane;

    COMPONENT(OptionsMenuController, SceneController,
              (m_soundSlider, m_musicSlider, m_ambientSlider, m_hapticButton, m_hapticState, m_visualsState,
               m_motionState, m_versionText, m_animationHelper, m_fullscreenTransition, m_supportPage),
              (OnSoundValueChanged, OnMusicValueChanged, OnAmbientValueChanged, OnHapticPressed, OnReduceVisualsPressed,
               OnLanguagePressed, OnSupportPressed, OnTutorialButtonPressed, OnCloseButtonPressed))
};

}  // namespace Tandwick
