#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class Light;

/// The shape of a spot light's cone.
struct LightSettings {
    float range = 0.0f;
    float innerSpotAngle = 0.0f;
    float outerSpotAngle = 0.0f;

    RECORD(LightSettings, (range, innerSpotAngle, outerSpotAngle))
};

/// Turns a night light's spot on and off, and reshapes it while the camera has shrunk the level.
class NightLightAnimations final : public Component {
public:
    /// Takes the light's present shape for its normal one, and leaves it off.
    void Initialize(Light& light);
    void ShowZoomedOut();

    void PlayShowAnimation(bool withDelay);
    void PlayHideAnimation();
    void PlayZoomOutAnimation() { PlayZoomTween(m_zoomAnimationDuration, m_zoomOutLightSettings); }
    void PlayZoomInAnimation() { PlayZoomTween(m_zoomAnimationDuration, m_normalLightSettings); }
    void PlayZoomTween(float duration, const LightSettings& shape);

private:
    void FadeTo(float intensity, float seconds, float delay);

    float m_showAnimationDuration = 1.0f;
    float m_hideAnimationDuration = 1.0f;
    float m_showAnimationDelay = 0.5f;
    float m_zoomAnimationDuration = 0.5f;
    float m_minIntensity = 50.0f;
    LightSettings m_zoomOutLightSettings;

    Ref<Light> m_light;
    LightSettings m_normalLightSettings;
    float m_intensity = 0.0f;
    Tween m_fade;
    Tween m_zoom;

    COMPONENT(NightLightAnimations, Component,
              (m_showAnimationDuration, m_hideAnimationDuration, m_showAnimationDelay, m_zoomAnimationDuration,
               m_minIntensity, m_zoomOutLightSettings))
};

}  // namespace Tandwick
