/*
 * Tests flat shapes for overlap and turns changes of overlap into signals. Enabled colliders stand
 * in ContactSystem's list, and Detect, run in the Effects phase or through DetectContacts, has
 * each watched one compare itself with the others. UpdateContact emits only where the result
 * differs from what m_contacts remembers. Callbacks may enable or disable colliders during this,
 * which shapes how the list is changed and walked.
 */
#include "Engine/Geometry/Collider.h"

#include "Engine/Core/Runtime.h"

namespace Tandwick {
namespace {

using Shape = Collider::Shape;

bool IsCircle(const Shape& shape) {
    return shape.halfSize == Vec2(0);
}

// Turns the point into the box's own axes and measures how far it sticks out on each. With a half
// size of (1, 2), the local point (3, 1) is 2 away, and a point inside is at 0. The radius is left
// to the caller.
float DistanceToBox(Vec2 point, const Shape& box) {
    const Vec2 gap = point - box.center;
    const Vec2 local(Dot(gap, box.axis), Dot(gap, Perpendicular(box.axis)));
    return Length(glm::max(glm::abs(local) - box.halfSize, 0.0f));
}

// Half the length of the box's shadow on a line in this direction.
float ReachAlong(Vec2 direction, const Shape& box) {
    return std::abs(Dot(direction, box.axis)) * box.halfSize.x + std::abs(Cross(direction, box.axis)) * box.halfSize.y;
}

bool Overlap(const Shape& a, const Shape& b) {
    if (IsCircle(a) || IsCircle(b)) {
        // For two circles, the half size of 0 makes this the distance between centres. Shapes that
        // just touch count as overlapping.
        return (IsCircle(a) ? DistanceToBox(a.center, b) : DistanceToBox(b.center, a)) <= a.radius + b.radius;
    }
    // Two boxes are apart exactly when their shadows are apart along one of their four side
    // directions. Centres 3 apart with reaches of 1 and 1 are separated, since 3 > 2.
    const auto separates = [&](Vec2 direction) {
        return std::abs(Dot(b.center - a.center, direction)) > ReachAlong(direction, a) + ReachAlong(direction, b);
    };
    return std::ranges::none_of(std::array{a.axis, Perpendicular(a.axis), b.axis, Perpendicular(b.axis)}, separates);
}

}  // namespace

/// Knows the enabled colliders, in the order they were enabled, which is the order of their callbacks.
class ContactSystem final : public System {
public:
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Effects) {
            Detect();
        } else {
            System::OnPhase(phase);
        }
    }

    void Detect() {
        std::erase(colliders, Ref<Collider>());
        for (size_t i = 0; i < colliders.size(); ++i) {
            // Goes by index and checks the entry again each time, because a callback may append to
            // the list, which can move it, or empty the entry at i.
            for (size_t k = 0; colliders[i] && colliders[i]->m_isWatched && k < colliders.size(); ++k) {
                if (k != i && colliders[k]) {
                    LogExceptions("a contact", [&] { colliders[i]->UpdateContact(*colliders[k]); });
                }
            }
        }
    }

    /// One that has left is empty until the next detection, as a callback may have made it leave.
    std::vector<Ref<Collider>> colliders;
};

REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(BoxCollider);

bool Shape::Overlaps(const Shape& other) const {
    return Overlap(*this, other);
}

bool Collider::IsTouching(const Collider& other) const {
    return Overlap(WorldShape(), other.WorldShape());
}

// Asking for a signal starts the watching, and nothing here ends it. Overlaps that already exist
// are then reported as new at the next detection.
Signal<Collider&>& Collider::OnContactEnter() {
    m_isWatched = true;
    return m_onContactEnter;
}

Signal<Collider&>& Collider::OnContactExit() {
    m_isWatched = true;
    return m_onContactExit;
}

void Collider::DetectContacts() {
    Runtime::Get<ContactSystem>().Detect();
}

void Collider::OnEnable() {
    Runtime::Get<ContactSystem>().colliders.emplace_back(*this);
}

void Collider::OnDisable() {
    m_contacts.clear();
    for (Ref<Collider>& collider : Runtime::Get<ContactSystem>().colliders) {
        if (collider == Ref(*this)) {
            // Emptied and not erased, since Detect may be in the middle of the list and erasing
            // would shift the entries after it.
            collider = nullptr;
        } else if (collider) {
            std::erase(collider->m_contacts, Ref(*this));
        }
    }
}

void Collider::UpdateContact(Collider& other) {
    const bool wasTouching = std::ranges::find(m_contacts, Ref(other)) != m_contacts.end();
    if (IsTouching(other) == wasTouching) {
        return;
    }
    if (wasTouching) {
        // The list changes before the signal goes out, so a detection started by the callback does
        // not report the same change again.
        std::erase(m_contacts, Ref(other));
        m_onContactExit.Emit(other);
    } else {
        m_contacts.emplace_back(other);
        m_onContactEnter.Emit(other);
    }
}

Shape CircleCollider::ShapeIn(const Mat4& fromObject) const {
    // The lengths of the matrix's first two columns are the x and y scales. Scales of 2 and 3 turn
    // a radius of 0.5 into 1.5.
    const float scale = std::max(Length(Vec2(fromObject[0])), Length(Vec2(fromObject[1])));
    return {.center = fromObject * Vec4(offset, 0, 1), .radius = radius * scale};
}

Shape BoxCollider::ShapeIn(const Mat4& fromObject) const {
    const Vec2 x = fromObject[0];
    const Vec2 y = fromObject[1];
    return {.center = fromObject * Vec4(offset, 0, 1),
            .axis = Length(x) > 0 ? x / Length(x) : Vec2(1, 0),
            .halfSize = size * Vec2(Length(x), Length(y)) / 2.0f};
}

}  // namespace Tandwick
