#pragma once

#include "Engine/Scene/BoundEvent.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"

namespace Tandwick {

/// Passes the events of the logo's clips on to the scene, and shows how full the logo is.
class LogoAnimationHelper final : public Component {
public:
    void OnStartFilingLogo() { m_onStartFilingLogo.Emit(); }
    void OnPlayBubbleFeedback() { m_onPlayBubbleFeedback.Emit(); }
    /// As the logo begins to fade, so that the next screen can come in under the rest of its fade.
    void OnLogoDisappeared() { m_onLogoDisappeared.Emit(); }
    /// At the end of the exit, once nothing of the logo shows.
    void OnLogoFaded();

    /// The bubbles rise from the line that it is filled to.
    void SetFillProgress(float progress);

    /// Lets the logo finish its fade over the screen that replaces this one, and go once it has faded. A logo that
    /// does not show, or has already faded, stays where it is.
    void FadeOverTheNextScreen();

private:
    bool IsOverTheNextScreen() const;

    BoundEvent<> m_onLogoDisappeared;
    BoundEvent<> m_onPlayBubbleFeedback;
    BoundEvent<> m_onStartFilingLogo;
    Ref<Image> m_progressImage;
    Ref<RectTransform> m_bubbleSpawner;
    /// The logo's own canvas, which outlives the start-up screen while the logo fades over the next one.
    Ref<Canvas> m_overlay;

    bool m_hasFaded = false;

    COMPONENT(LogoAnimationHelper, Component,
              (m_onLogoDisappeared, m_onPlayBubbleFeedback, m_onStartFilingLogo, m_progressImage, m_bubbleSpawner,
               m_overlay),
              (OnStartFilingLogo, OnPlayBubbleFeedback, OnLogoDisappeared, OnLogoFaded))
};

}  // namespace Tandwick
