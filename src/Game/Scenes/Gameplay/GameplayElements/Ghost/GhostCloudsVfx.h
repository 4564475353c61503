#pragma once

#include <optional>
#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class SpriteRenderer;

/// A ring of clouds, its children, that drift after a target. They move in this object's space, so that the camera
/// leaves them undisturbed.
class GhostCloudsVfx final : public Component {
public:
    /// Both take a position in the world.
    void SetTargetPosition(Vec3 position) { m_targetPosition = Object().InverseTransformPoint(position); }
    void TeleportTo(Vec3 position);

    void SetVisible(bool visible, bool immediate);
    void PlayBounceAnimation();

private:
    struct PartInfo {
        Ref<SpriteRenderer> sprite;
        /// As the template has them.
        float scale = 1.0f;
        Vec2 position{};

        Vec2 velocity{};
        /// Where it has wandered to, and when.
        Vec2 offset{};
        double offsetTime = 0.0;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void Move(PartInfo& part, bool immediate) const;
    void Turn(const PartInfo& part, bool immediate) const;

    float m_bounceAnimationDuration = 0.5f;
    float m_bounceAnimationStrength = 1.0f;
    int m_bounceAnimationVibrato = 10;
    float m_bounceAnimationElasticity = 0.5f;
    Ease m_bounceAnimationEase = Ease::OutQuad;
    float m_appearAnimationDuration = 0.5f;
    float m_minAlpha = 0.0f;
    float m_minScale = 0.5f;
    Ease m_scaleEase = Ease::Linear;
    Ease m_alphaEase = Ease::Linear;
    /// How much further a larger cloud lags behind.
    float m_cloudDensity = 0.1f;
    float m_dampingDuration = 0.1f;
    float m_jumpThreshold = 2.0f;
    float m_positionRandomnessInverval = 0.5f;
    float m_positionRandomness = 0.5f;
    float m_rotationMaxSpeed = 360.0f;
    Vec2 m_rotationMinMaxDegrees{-15.0f, 15.0f};

    std::vector<PartInfo> m_partsInfo;
    std::optional<bool> m_isVisible;
    Vec2 m_targetPosition{};

    COMPONENT(GhostCloudsVfx, Component,
              (m_bounceAnimationDuration, m_bounceAnimationStrength, m_bounceAnimationVibrato,
               m_bounceAnimationElasticity, m_bounceAnimationEase, m_appearAnimationDuration, m_minAlpha, m_minScale,
               m_scaleEase, m_alphaEase, m_cloudDensity, m_dampingDuration, m_jumpThreshold,
               m_positionRandomnessInverval, m_positionRandomness, m_rotationMaxSpeed, m_rotationMinMaxDegrees))
};

}  // namespace Tandwick
