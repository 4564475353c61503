#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Scene/RectTransform.h"

namespace Tandwick {

class DrawList;
class Texture;

/// The base of everything that a canvas draws; an object has at most one. Its mesh is filled afresh whenever it is
/// drawn, so fields can be changed freely. One that is costly to fill overrides Draw and keeps its own.
class Graphic : public Component {
public:
    Color color;
    Asset<Material> material;
    /// Whether it stops fingers. Its events go to the nearest handlers on its object or above.
    bool raycastTarget = true;
    /// How far beyond its rectangle it stops them.
    Vec2 raycastMargin{0};

    void SetAlpha(float alpha) { color.a = alpha; }
    /// Its rectangle, in its object's own space.
    Rect LocalRect() const { return UiRect().LocalRect(); }
    bool IsHitAt(Vec2 screenPoint) const;

    /// The list arrives with the object's transform, and with the opacity of its groups as the tint.
    virtual void Draw(DrawList& list);
    /// Adds its triangles, in the object's own space and with `color` applied, to an empty mesh.
    virtual void FillMesh(Mesh&) {}

protected:
    /// An override calls this too.
    void OnCreate() override { UiRect(); }
    /// What the mesh is painted with: by default the material's texture, or plain white.
    virtual const Texture* MainTexture() const { return nullptr; }

    COMPONENT(Graphic, Component, (color, material, raycastTarget, raycastMargin), (SetAlpha))
};

/// A graphic that draws nothing: it only stops fingers.
class TouchArea final : public Graphic {
    COMPONENT(TouchArea, Graphic, ())
};

}  // namespace Tandwick
