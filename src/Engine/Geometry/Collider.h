#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// A flat shape that reports when others begin and cease to overlap it. Nothing bounces: there are no dynamics.
class Collider : public Component {
public:
    /// A box with rounded corners, in the xy plane. A circle is one that is all corner.
    struct Shape {
        Vec2 center{0};
        /// The unit direction of the box's own x axis.
        Vec2 axis{1, 0};
        Vec2 halfSize{0};
        float radius = 0;

        bool Overlaps(const Shape& other) const;
    };

    /// The centre, in the object's own space.
    Vec2 offset{0};

    /// Its shape in the space that `fromObject` takes the object's own to.
    virtual Shape ShapeIn(const Mat4& fromObject) const = 0;
    Shape WorldShape() const { return ShapeIn(Object().LocalToWorld()); }
    /// Right now, whether or not either is enabled.
    bool IsTouching(const Collider& other) const;

    /// Both pass the other collider. A collider that is disabled or destroyed leaves its contacts silently.
    Signal<Collider&>& OnContactEnter();
    Signal<Collider&>& OnContactExit();

    /// Reports the contacts of all colliders as they stand. It happens late in every frame; a simulation that must
    /// not depend on the frame rate also calls it in each of its steps.
    static void DetectContacts();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ContactSystem;

    void UpdateContact(Collider& other);

    Signal<Collider&> m_onContactEnter;
    Signal<Collider&> m_onContactExit;
    /// Only a collider that somebody listens to looks for contacts.
    bool m_isWatched = false;
    std::vector<Ref<Collider>> m_contacts;

    COMPONENT(Collider, Component, (offset))
};

/// A round collider. In the world it grows with the larger of the object's x and y scales.
class CircleCollider final : public Collider {
public:
    float radius = 0.5f;

    Shape ShapeIn(const Mat4& fromObject) const override;

    COMPONENT(CircleCollider, Collider, (radius))
};

/// A rectangular collider that turns and scales with its object.
class BoxCollider final : public Collider {
public:
    Vec2 size{1};

    Shape ShapeIn(const Mat4& fromObject) const override;

    COMPONENT(BoxCollider, Collider, (size))
};

}  // namespace Tandwick
