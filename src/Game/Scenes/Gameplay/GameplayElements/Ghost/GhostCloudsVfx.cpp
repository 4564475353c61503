#include "Game/Scenes/Gameplay/GameplayElements/Ghost/GhostCloudsVfx.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/SpriteRenderer.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(GhostCloudsVfx);

/// In units a second. A slower cloud does not lean.
constexpr float kLeanAboveSpeed = 0.5f;

}  // namespace

void GhostCloudsVfx::OnCreate() {
    const std::vector<Ref<SpriteRenderer>> parts = Object().GetAllInChildren<SpriteRenderer>();
    for (const Ref<SpriteRenderer>& part : parts) {
        const double turn = static_cast<double>(m_partsInfo.size()) / static_cast<double>(parts.size());
        m_partsInfo.push_back({.sprite = part,
                               .scale = part->Object().LocalScale().x,
                               .position = part->Object().LocalPosition2D(),
                               .offsetTime = Time::Now() - m_positionRandomnessInverval * turn});
    }
}

void GhostCloudsVfx::OnUpdate() {
    for (PartInfo& part : m_partsInfo) {
        if (Time::Now() - part.offsetTime > m_positionRandomnessInverval) {
            part.offset =
                (part.offset + Random::InsideUnitCircle(RandomStream::Cosmetic) * m_positionRandomness) * 0.5f;
            part.offsetTime = Time::Now();
        }
        Move(part, false);
        Turn(part, false);
    }
}

void GhostCloudsVfx::TeleportTo(Vec3 position) {
    SetTargetPosition(position);
    for (PartInfo& part : m_partsInfo) {
        part.velocity = {};
        Move(part, true);
        Turn(part, true);
    }
}

void GhostCloudsVfx::Move(PartInfo& part, bool immediate) const {
    SceneObject& cloud = part.sprite->Object();
    const Vec2 from = cloud.LocalPosition2D();
    const Vec2 to = m_targetPosition + part.position + part.offset;
    if (immediate || Distance(from, to) > m_jumpThreshold) {
        cloud.SetLocalPosition(to);
        return;
    }
    const Vec2 size = part.sprite->LocalBounds().Size() * part.scale;
    const float seconds = m_dampingDuration * (1.0f + m_cloudDensity * (size.x * size.y - 1.0f));
    cloud.SetLocalPosition(Vec2(SmoothDamp(from.x, to.x, part.velocity.x, seconds, Time::Delta()),
                                SmoothDamp(from.y, to.y, part.velocity.y, seconds, Time::Delta())));
}

void GhostCloudsVfx::Turn(const PartInfo& part, bool immediate) const {
    SceneObject& cloud = part.sprite->Object();
    const float heading = Length(part.velocity) > kLeanAboveSpeed ? SignedAngle({0.0f, 1.0f}, part.velocity) : 0.0f;
    const float lean = Clamp(heading, m_rotationMinMaxDegrees.x, m_rotationMinMaxDegrees.y);
    cloud.SetLocalAngle(immediate ? lean
                                  : MoveTowardsAngle(cloud.LocalAngle(), lean, m_rotationMaxSpeed * Time::Delta()));
}

void GhostCloudsVfx::PlayBounceAnimation() {
    for (const PartInfo& part : m_partsInfo) {
        SceneObject& cloud = part.sprite->Object();
        // Completed and not killed, or quick taps would leave the clouds at whatever size they had reached.
        Tweens::Complete(cloud);
        Tweens::PunchScale(cloud, Vec2(m_bounceAnimationStrength), m_bounceAnimationDuration, m_bounceAnimationVibrato,
                           m_bounceAnimationElasticity)
            .SetEase(m_bounceAnimationEase);
    }
}

void GhostCloudsVfx::SetVisible(bool visible, bool immediate) {
    if (m_isVisible == visible && !immediate) {
        return;
    }
    const bool wasKnown = std::exchange(m_isVisible, visible).has_value();
    for (const PartInfo& part : m_partsInfo) {
        SceneObject& cloud = part.sprite->Object();
        const float scale = visible ? part.scale : part.scale * m_minScale;
        const float alpha = visible ? 1.0f : m_minAlpha;
        Tweens::Kill(cloud);
        Tweens::Kill(part.sprite);
        if (immediate || !wasKnown) {
            cloud.SetLocalScale(scale);
            part.sprite->color.a = alpha;
        } else {
            Tweens::Scale(cloud, scale, m_appearAnimationDuration).SetEase(m_scaleEase);
            Tweens::Fade(part.sprite, alpha, m_appearAnimationDuration).SetEase(m_alphaEase);
        }
    }
}

}  // namespace Tandwick
