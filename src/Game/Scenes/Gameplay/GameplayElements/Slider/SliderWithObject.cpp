/*
 * Drags a body along a straight rail at a limited speed. Drag events only add to
 * m_accumulatedOffset, and SimulationStep spends it, moving m_currentOffset and placing the body
 * to match. OnCreate sets the offset and finds the body's point before OnStart measures the rail's
 * ends and first places the body.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Slider/SliderWithObject.h"

#include "Engine/Animation/Tweens.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/PinnedMaterialPoint.h"
#include "Game/Scenes/Gameplay/GameplayElements/HasActiveVisual.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"

namespace Tandwick {
namespace {

// A smaller remainder isn't lost: it stays in m_accumulatedOffset and counts towards the next
// drag.
constexpr float kSmallestMovement = 0.001f;

}  // namespace

void RailSlider::Validate() const {
    // UpdateObjectPosition divides by the length, so it can't be 0.
    if (m_length <= 0.0f || m_initialOffset < 0.0f || m_initialOffset > m_length) {
        throw DataError("length must be above 0, and initialOffset between 0 and it");
    }
}

void RailSlider::OnFieldsChanged() {
    LayOut();
}

void RailSlider::OnCreate() {
    m_currentOffset = m_initialOffset;
    ApplyAttachedMaterialPoint();
}

void RailSlider::OnEnable() {
    InputManager::Listen(*this);
}

void RailSlider::OnStart() {
    // Measured only here, so a later SetLength would move the pictures but not the path of the
    // body.
    m_start = LevelSpace::PositionOf(Object());
    m_end = LevelSpace::PositionOf(Object(), {m_length, 0.0f});
    UpdateObjectPosition();
}

void RailSlider::SetLength(float length) {
    m_length = length;
    LayOut();
}

void RailSlider::SetOffset(float offset) {
    // LayOut places the body by the one and steps by the other, so both must change together.
    m_initialOffset = m_currentOffset = offset;
    LayOut();
}

void RailSlider::ApplyAttachedMaterialPoint() {
    if (m_objectInside) {
        m_pointAttached = m_objectInside->Get<MaterialPointAttached>();
        m_touchZone->Initialize(m_pointAttached);
    }
}

void RailSlider::LayOut() {
    if (m_fill) {
        m_fill->Object().SetLocalPosition(Vec2(m_length / 2.0f, 0.0f));
        // A length of 5 and a sprite 2 wide give a scale of 2.5, centred 2.5 along the rail.
        m_fill->Object().SetLocalScale(Vec2(m_length / m_fill->sprite->Bounds().Width(), 1.0f));
    }
    if (m_rightSide) {
        m_rightSide->Object().SetLocalPosition(Vec2(m_length, 0.0f));
    }
    if (m_objectInside) {
        LevelSpace::SetPosition(*m_objectInside, LevelSpace::PositionOf(Object(), {m_initialOffset, 0.0f}));
    }
}

void RailSlider::UpdateObjectPosition() {
    if (!m_pointAttached) {
        return;
    }
    const Vec2 position = m_start + (m_end - m_start) * (m_currentOffset / m_length);
    const Ref<PinnedMaterialPoint> pin = m_objectInside->Get<PinnedMaterialPoint>();
    // A pinned body is moved by its pin's own point, any other by its attached point.
    if (pin && pin->point().pinned()) {
        pin->point().position = position;
    } else {
        m_pointAttached->Point().PlaceAt(position);
    }
}

bool RailSlider::OnTouchDown(int, Vec2 position) {
    // While one finger drags, a second is refused.
    if (m_unusable || m_active || !m_touchZone->IsPointInside(position)) {
        return false;
    }
    m_active = true;
    ShowActive(true);
    onDragStart.Emit();
    if (m_sliderOnTouchDownEffects) {
        m_sliderOnTouchDownEffects->Play();
    }
    return true;
}

void RailSlider::OnDrag(int touchId, Vec2, Vec2 to) {
    const Vec2 from = ObjectTracker::GetAny<InputManager>()->LastTouchPosition(touchId);
    // Only the part of the move along the rail counts: on a level rail, a move of (3, 4) gives 3.
    const float along = Dot(Normalized(m_end - m_start), to - from);
    // When the finger turns back, movement still owed the other way is dropped, so the body
    // follows at once.
    if (m_accumulatedOffset * along < 0.0f) {
        m_accumulatedOffset = 0.0f;
    }
    // With a maxSpeed of 20, an inertia of 1 and a step of 0.02 seconds, one event adds at most
    // 0.8, two steps' worth.
    const float limit = m_maxSpeed * PHYSICS_STEP_DELTA * (m_inertia + 1.0f);
    m_accumulatedOffset += Clamp(along, -limit, limit);
}

void RailSlider::OnTouchUp(int, Vec2) {
    m_active = false;
    // Drops what is still owed, so the body stops when the finger lifts.
    m_accumulatedOffset = 0.0f;
    ShowActive(false);
    onDragEnd.Emit();
    if (m_sliderOnTouchUpEffects) {
        m_sliderOnTouchUpEffects->Play();
    }
}

void RailSlider::SimulationStep(float delta) {
    if (!m_active || m_unusable || std::abs(m_accumulatedOffset) <= kSmallestMovement) {
        return;
    }
    const float movement = Clamp(m_accumulatedOffset, -m_maxSpeed * delta, m_maxSpeed * delta);
    // What exceeds one step's speed waits for the next, but movement past an end of the rail is
    // used up and not kept.
    m_accumulatedOffset -= movement;
    m_currentOffset = Clamp(m_currentOffset + movement, 0.0f, m_length);
    UpdateObjectPosition();
}

void RailSlider::MarkAsUnusable() {
    // Nothing clears this. OnTouchDown and SimulationStep both check it, so even a drag under way
    // moves the body no further.
    m_unusable = true;
    ShowActive(false);
    for (const Ref<SpriteRenderer>& part : {m_leftSide, m_fill, m_rightSide}) {
        Tweens::Fade(part, m_unusableAlphaBase, m_disappearDuration);
    }
    if (m_objectInside) {
        for (const Ref<SpriteRenderer>& part : m_objectInside->GetAllInChildren<SpriteRenderer>()) {
            Tweens::Fade(part, m_unusableAlphaObject, m_disappearDuration);
        }
    }
}

void RailSlider::ShowActive(bool active) {
    if (const Ref<HasActiveVisual> look = m_objectInside ? m_objectInside->Get<HasActiveVisual>() : nullptr) {
        look->SetActive(active);
    }
}

}  // namespace Tandwick
