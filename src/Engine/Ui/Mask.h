#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class DrawList;

/// Confines the drawing of its object's children. Fingers reach them only inside its rectangle.
class Mask : public Component {
public:
    /// The list has the object's transform.
    virtual void Push(DrawList& list) = 0;
    virtual void Pop(DrawList& list) = 0;
    /// Whether the graphic on its own object is drawn.
    virtual bool ShowsGraphic() const { return true; }

    COMPONENT(Mask, Component, ())
};

/// Clips to its rectangle.
class RectMask final : public Mask {
public:
    /// How far beyond the rectangle drawing may go.
    Vec2 margin{0};

    void Push(DrawList& list) override;
    void Pop(DrawList& list) override;

    COMPONENT(RectMask, Mask, (margin))
};

/// Clips to the opaque part of the graphic on its object.
class GraphicMask final : public Mask {
public:
    bool showGraphic = true;

    void Push(DrawList& list) override;
    void Pop(DrawList& list) override;
    bool ShowsGraphic() const override { return showGraphic; }
    void Validate() const override;

    COMPONENT(GraphicMask, Mask, (showGraphic))
};

}  // namespace Tandwick
