#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class TutorialFullscreenOverlay;

/// Plays full-screen tutorial steps one after another. A step's object is active only in its turn.
class TutorialFullscreenOverlaySequence final : public Component {
public:
    Signal<> onCompleted;

    /// From the first step, at the end of this frame.
    void Play();
    bool isCompleted() const { return m_isCompleted; }

private:
    void OnCreate() override { HideSteps(); }
    void HideSteps();
    Task<> PlaySteps();

    std::vector<Ref<TutorialFullscreenOverlay>> m_tutorialMessages;
    bool m_isCompleted = false;

    COMPONENT(TutorialFullscreenOverlaySequence, Component, (m_tutorialMessages), (Play))
};

}  // namespace Tandwick
