#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class GameSceneController;
class GameplayInterfaceLinks;

/// Switches between play and a hint's replay. Either way the scene is loaded again under a veil, which the old scene
/// fades in and the new one fades out.
class HintsTransitionFade final : public Component {
public:
    // These two are dropped while a scene is loading.
    void PlayTransitionGameplayToHint();
    void PlayTransitionHintToGameplay();
    /// For the new scene.
    void PlayTransitionFinalizer();

private:
    void StartTransition(bool toHint);
    Task<> Transition(bool toHint);
    Task<> Finalizer();
    void FadeInterface(bool isFromPlay) const;
    void FadeVeil(bool toOpaque);
    void SetVeilActive(bool active);

    Ref<GameSceneController> m_gameSceneController;
    Ref<GameplayInterfaceLinks> m_interfaceLinks;
    /// The veil.
    std::vector<Ref<SceneObject>> m_visuals;
    Ref<SceneObject> m_inputCapture;
    float m_duration = 0.6f;

    COMPONENT(HintsTransitionFade, Component,
              (m_gameSceneController, m_interfaceLinks, m_visuals, m_inputCapture, m_duration))
};

}  // namespace Tandwick
