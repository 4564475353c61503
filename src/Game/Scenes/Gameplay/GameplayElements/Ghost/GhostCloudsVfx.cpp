/*
 * Makes each child sprite chase a target by damped motion, with a wandering offset, a lag that
 * depends on its size and a lean into its heading. While frames are shown, OnUpdate moves the
 * clouds directly. Otherwise it records each frame's length and target and each new offset, and
 * OnPrepareDraw replays them through the same Follow. Visibility and bounces are tweens of scale
 * and alpha, apart from this movement.
 */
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
        // Spreads the clouds over one interval, so that they do not all wander at once: four
        // clouds and 0.5 seconds give head starts of 0, 0.125, 0.25 and 0.375 seconds.
        const double turn = static_cast<double>(m_partsInfo.size()) / static_cast<double>(parts.size());
        m_partsInfo.push_back({.sprite = part,
                               .scale = part->Object().LocalScale().x,
                               .position = part->Object().LocalPosition2D(),
                               .offsetTime = Time::Now() - m_positionRandomnessInverval * turn});
    }
}

void GhostCloudsVfx::OnUpdate() {
    const bool shows = m_following.ShowsNow();
    const UnshownFrame frame{.seconds = Time::Delta(), .target = m_targetPosition};
    if (!shows) {
        // Recorded before the loop below, which takes the last index as this frame's.
        m_unshownFrames.push_back(frame);
    }
    for (PartInfo& part : m_partsInfo) {
        // The wandering draws on time, drawn or not, so that the cosmetic stream goes on as it would.
        if (Time::Now() - part.offsetTime > m_positionRandomnessInverval) {
            // Averaging keeps the offset within m_positionRandomness of zero, however often it
            // runs: with 0.5, an offset of (0.5, 0) and a draw of (0, 0.5) give (0.25, 0.25).
            part.offset =
                (part.offset + Random::InsideUnitCircle(RandomStream::Cosmetic) * m_positionRandomness) * 0.5f;
            part.offsetTime = Time::Now();
            if (!shows) {
                part.unshownOffsets.emplace_back(m_unshownFrames.size() - 1, part.offset);
            }
        }
        if (shows) {
            Follow(part, part.offset, frame);
        }
    }
}

void GhostCloudsVfx::OnPrepareDraw() {
    if (m_following.Owed()) {
        CatchUp();
    }
}

void GhostCloudsVfx::CatchUp() {
    // Each cloud moves alone, so one may go through all the frames before the next.
    for (PartInfo& part : m_partsInfo) {
        // A change recorded at frame 3 leaves frames 0 to 2 on the old offset. A cloud gets at
        // most one change a frame, in rising order, so a single pass finds them all.
        auto change = part.unshownOffsets.begin();
        for (std::size_t frame = 0; frame < m_unshownFrames.size(); ++frame) {
            if (change != part.unshownOffsets.end() && change->first == frame) {
                part.shownOffset = change->second;
                ++change;
            }
            Follow(part, part.shownOffset, m_unshownFrames[frame]);
        }
        part.unshownOffsets.clear();
    }
    m_unshownFrames.clear();
}

void GhostCloudsVfx::TeleportTo(Vec3 position) {
    // Comes first, as the moves below read the target in this object's space.
    SetTargetPosition(position);
    // A cloud that jumps stands still, wherever it was: the frames that it missed no longer matter.
    m_unshownFrames.clear();
    for (PartInfo& part : m_partsInfo) {
        part.unshownOffsets.clear();
        // The next replay has to begin from the offset at which the cloud is now placed.
        part.shownOffset = part.offset;
        // Without speed, Turn finds no heading and the cloud does not lean.
        part.velocity = {};
        Move(part, m_targetPosition + part.position + part.offset, 0.0f, true);
        Turn(part, 0.0f, true);
    }
}

void GhostCloudsVfx::Follow(PartInfo& part, Vec2 offset, const UnshownFrame& frame) const {
    Move(part, frame.target + part.position + offset, frame.seconds, false);
    Turn(part, frame.seconds, false);
}

void GhostCloudsVfx::Move(PartInfo& part, Vec2 to, float seconds, bool immediate) const {
    SceneObject& cloud = part.sprite->Object();
    const Vec2 from = cloud.LocalPosition2D();
    // A target beyond the threshold is jumped to in one frame; one exactly at it is still
    // approached smoothly.
    if (immediate || Distance(from, to) > m_jumpThreshold) {
        cloud.SetLocalPosition(to);
        return;
    }
    // Uses the template's scale and not the current one, so bounces and fades do not alter the
    // lag. An area of 1 takes m_dampingDuration itself; with the defaults, an area of 3 takes 0.1
    // * (1 + 0.1 * 2) = 0.12 seconds.
    const Vec2 size = part.sprite->LocalBounds().Size() * part.scale;
    const float smoothTime = m_dampingDuration * (1.0f + m_cloudDensity * (size.x * size.y - 1.0f));
    cloud.SetLocalPosition(Vec2(SmoothDamp(from.x, to.x, part.velocity.x, smoothTime, seconds),
                                SmoothDamp(from.y, to.y, part.velocity.y, smoothTime, seconds)));
}

void GhostCloudsVfx::Turn(const PartInfo& part, float seconds, bool immediate) const {
    SceneObject& cloud = part.sprite->Object();
    // Reads the velocity that Move has just updated, so Turn has to come after it.
    const float heading = Length(part.velocity) > kLeanAboveSpeed ? SignedAngle({0.0f, 1.0f}, part.velocity) : 0.0f;
    const float lean = Clamp(heading, m_rotationMinMaxDegrees.x, m_rotationMinMaxDegrees.y);
    // At the default 360 degrees a second, a frame of 0.02 seconds turns the cloud by at most 7.2
    // degrees.
    cloud.SetLocalAngle(immediate ? lean : MoveTowardsAngle(cloud.LocalAngle(), lean, m_rotationMaxSpeed * seconds));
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
    // A repeated state returns here, so showing clouds that are already visible does not kill a
    // bounce in progress.
    if (m_isVisible == visible && !immediate) {
        return;
    }
    // The first call finds no earlier state to animate from, so it sets the values directly even
    // when not immediate.
    const bool wasKnown = std::exchange(m_isVisible, visible).has_value();
    for (const PartInfo& part : m_partsInfo) {
        SceneObject& cloud = part.sprite->Object();
        const float scale = visible ? part.scale : part.scale * m_minScale;
        const float alpha = visible ? 1.0f : m_minAlpha;
        // Scale tweens belong to the object and fades to the sprite, so both are ended, or an old
        // one would overwrite the new values.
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
