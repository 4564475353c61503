#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/Graphics/Unshown.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class SpriteRenderer;

/// A ring of clouds, its children, that drift after a target. They move in this object's space, so that the camera
/// leaves them undisturbed. Where frames are not drawn, they follow the frames that they missed before a picture.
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
        /// Where frames are not drawn: the offset that its picture stands at, and the offsets that it wandered to
        /// since, each with the unshown frame from which on it held.
        Vec2 shownOffset{};
        std::vector<std::pair<std::size_t, Vec2>> unshownOffsets;
    };
    /// What a frame that nobody drew moved the clouds by.
    struct UnshownFrame {
        float seconds = 0.0f;
        Vec2 target{};
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnPrepareDraw() override;

    /// Moves the clouds through the frames that nobody drew.
    void CatchUp();
    void Follow(PartInfo& part, Vec2 offset, const UnshownFrame& frame) const;
    void Move(PartInfo& part, Vec2 to, float seconds, bool immediate) const;
    void Turn(const PartInfo& part, float seconds, bool immediate) const;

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
    std::vector<UnshownFrame> m_unshownFrames;
    Unshown m_following;

    COMPONENT(GhostCloudsVfx, Component,
              (m_bounceAnimationDuration, m_bounceAnimationStrength, m_bounceAnimationVibrato,
               m_bounceAnimationElasticity, m_bounceAnimationEase, m_appearAnimationDuration, m_minAlpha, m_minScale,
               m_scaleEase, m_alphaEase, m_cloudDensity, m_dampingDuration, m_jumpThreshold,
               m_positionRandomnessInverval, m_positionRandomness, m_rotationMaxSpeed, m_rotationMinMaxDegrees))
};

}  // namespace Tandwick
