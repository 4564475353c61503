#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPoint.h"

namespace Tandwick {

/// A component that starts its body somewhere else than where the object was placed, as a circular mover does.
/// It may be asked before it was created, or in a template.
class IInitialPositionSource {
public:
    virtual ~IInitialPositionSource() = default;
    /// In level space.
    virtual Vec2 InitialPosition() const = 0;
};

/// Makes its object a body: registers a point with the solver, and moves the object to it late in every frame.
class MaterialPointAttached final : public Component {
public:
    /// Its settings are there from loading on; its position from this component's creation.
    MaterialPoint& Point() const { return *m_point; }
    /// The level's root.
    SceneObject& Root() const;
    /// Where the object starts, in level space.
    Vec2 InitialPosition() const;

private:
    void OnFieldsChanged() override;
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnActiveChanged(bool active) override;
    void OnDestroy() override;
    /// Bodies are placed before anything that follows them.
    int UpdateOrder() const override { return -90; }

    std::shared_ptr<MaterialPoint> m_point = std::make_shared<MaterialPoint>();
    /// What the point starts with.
    bool m_pinned = false;
    float m_mass = 0.0f;
    float m_gravityMultiplier = 0.0f;
    float m_drag = 0.0f;

    COMPONENT(MaterialPointAttached, Component, (m_pinned, m_mass, m_gravityMultiplier, m_drag))
};

}  // namespace Tandwick
