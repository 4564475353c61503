/*
 * Fades a light's intensity and tweens the shape of its cone. Initialize must come first, since it
 * stores the light, its normal shape and the intensity that PlayShowAnimation later fades to.
 * Fades and zooms run in separate tweens, so a light can change shape while it is still fading.
 */
#include "Game/Scenes/Gameplay/GameplayElements/NightMode/NightLightAnimations.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Light.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(NightLightAnimations);

constexpr float kIntensityPerRange = 3.0f;

}  // namespace

void NightLightAnimations::Initialize(Light& light) {
    m_light = light;
    light.intensity = 0.0f;
    m_normalLightSettings = {light.range, light.innerSpotAngle, light.spotAngle};
    // With the default minimum of 50, a range of 10 gives 50 rather than 30, and a range of 20
    // gives 60.
    m_intensity = std::max(kIntensityPerRange * light.range, m_minIntensity);
}

void NightLightAnimations::ShowZoomedOut() {
    PlayZoomOutAnimation();
    m_zoom.Complete();
}

void NightLightAnimations::PlayShowAnimation(bool withDelay) {
    FadeTo(m_intensity, m_showAnimationDuration, withDelay ? m_showAnimationDelay : 0.0f);
}

void NightLightAnimations::PlayHideAnimation() {
    FadeTo(0.0f, m_hideAnimationDuration, 0.0f);
}

void NightLightAnimations::FadeTo(float intensity, float seconds, float delay) {
    // Ending the earlier fade first keeps two tweens from driving the intensity at once.
    m_fade.Kill();
    m_fade = Tweens::Field(m_light, "intensity", intensity, seconds).SetDelay(delay);
}

void NightLightAnimations::PlayZoomTween(float duration, const LightSettings& shape) {
    m_zoom.Kill();
    m_zoom = Tweens::Sequence(*this)
                 .Append(Tweens::Field(m_light, "range", shape.range, duration))
                 .Join(Tweens::Field(m_light, "spotAngle", shape.outerSpotAngle, duration))
                 .Join(Tweens::Field(m_light, "innerSpotAngle", shape.innerSpotAngle, duration));
}

}  // namespace Tandwick
