/*
 * Carries targets between two linked teleports. SetGroup chooses the picture and, once the object
 * is created, has Pair link both sides to each other; without a partner the step does nothing.
 * Otherwise each step checks the path of every tracked target against the opening, and Send cuts
 * its ropes, places it at the partner and plays effects at both ends.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Teleport/Teleport.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Rope/Rope.h"
#include "Game/Scenes/Gameplay/Utils/GeometryHelpers.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {

REGISTER_COMPONENT(TeleportTarget);
REGISTER_COMPONENT(Teleport);
REGISTER_STEP(Teleport);

void Teleport::OnCreate() {
    m_pointAttached = Object().Get<MaterialPointAttached>();
    ObjectTracker::Track(*this);
    SetGroup(m_group);
}

void Teleport::SetGroup(int group) {
    m_group = group;
    if (!m_sprites.empty()) {
        // Group numbers wrap around the list: with 4 sprites, group 5 takes index 1 and the
        // default -1 takes index 3.
        m_spriteRenderer->sprite = m_sprites[PositiveModulo(group, static_cast<int>(m_sprites.size()))];
    }
    // One that a level tool sets up asleep pairs when it wakes.
    if (IsCreated()) {
        Pair();
    }
}

void Teleport::Pair() {
    if (m_otherTeleport && m_otherTeleport->m_group == m_group) {
        return;
    }
    // The former partner is unlinked too, or it would go on sending targets here.
    if (const Ref<Teleport> former = std::exchange(m_otherTeleport, nullptr)) {
        former->m_otherTeleport = nullptr;
    }
    for (const Ref<Teleport>& other : m_pointAttached->Root().GetAllInChildren<Teleport>()) {
        if (other.Get() != this && other->m_group == m_group) {
            m_otherTeleport = other;
            other->m_otherTeleport = this;
            return;
        }
    }
}

void Teleport::SimulationStep(float) {
    if (!m_otherTeleport) {
        return;
    }
    for (TeleportTarget& target : ObjectTracker::Get<TeleportTarget>()) {
        if (IsEntering(target.point())) {
            Send(target);
        }
    }
}

bool Teleport::IsEntering(const MaterialPoint& target) const {
    // Most targets move away from the hole, which its right axis tells alone.
    const Mat4& toLevel = LevelSpace::ToLevel(Object());
    const Vec2 right = Normalized(Vec2(toLevel[0]));
    // The negated test also turns away a NaN velocity, besides targets at rest or moving outward.
    if (!(Dot(right, target.velocity()) < 0.0f)) {
        return false;
    }
    const Vec2 up = Normalized(Vec2(toLevel[1]));
    const Vec2 center = m_pointAttached->Point().position + right * m_holeOffset;
    const Vec2 halfOpening = up * (m_holeWidth / 2.0f);
    // The whole path of the step is tested, so a fast target cannot skip over the opening between
    // two positions.
    return GeometryHelpers::SegmentsIntersectAndTouch(target.oldPosition, target.position, center + halfOpening,
                                                      center - halfOpening);
}

void Teleport::Send(TeleportTarget& target) {
    MaterialPoint& point = target.point();
    for (Rope& rope : ObjectTracker::Get<Rope>()) {
        rope.Cut(point, false);
    }
    Teleport& exit = *m_otherTeleport;
    const float speed = Length(point.velocity()) * m_speedLoss;
    // The new velocity follows the exit's right axis and IsEntering needs motion against it, so
    // the exit does not send the target straight back.
    point.PlaceAt(exit.m_pointAttached->Point().position, LevelSpace::RightOf(exit.Object()) * speed);

    m_teleportEffectsIn->Play();
    exit.m_teleportEffectsOut->Play();
    m_hatSparkAnimation->SetAndAutoPlay(m_hatSparkAnimationClip);
    exit.m_hatSparkAnimation->SetAndAutoPlay(m_hatSparkAnimationClip);
    target.onTeleported.Emit();
}

}  // namespace Tandwick
