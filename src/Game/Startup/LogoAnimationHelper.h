#pragma once

#include "Engine/Scene/BoundEvent.h"
#include "Engine/Ui/Image.h"

namespace Tandwick {

/// Passes the events of the logo's clips on to the scene, and shows how full the logo is.
class LogoAnimationHelper final : public Component {
public:
    void OnStartFilingLogo() { m_onStartFilingLogo.Emit(); }
    void OnPlayBubbleFeedback() { m_onPlayBubbleFeedback.Emit(); }
    void OnLogoDisappeared() { m_onLogoDisappeared.Emit(); }

    /// The bubbles rise from the line that it is filled to.
    void SetFillProgress(float progress);

private:
    BoundEvent<> m_onLogoDisappeared;
    BoundEvent<> m_onPlayBubbleFeedback;
    BoundEvent<> m_onStartFilingLogo;
    Ref<Image> m_progressImage;
    Ref<RectTransform> m_bubbleSpawner;

    COMPONENT(LogoAnimationHelper, Component,
              (m_onLogoDisappeared, m_onPlayBubbleFeedback, m_onStartFilingLogo, m_progressImage, m_bubbleSpawner),
              (OnStartFilingLogo, OnPlayBubbleFeedback, OnLogoDisappeared))
};

}  // namespace Tandwick
