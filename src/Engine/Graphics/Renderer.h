#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Camera;
class DrawList;

/// The base of every component that draws. Renderers are drawn by sorting layer, then by sorting order, then far to
/// near, then in hierarchy order; there is no depth buffer.
class Renderer : public Component {
public:
    /// One of the sorting layers in data/configs/Layers.json.
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    /// Adds the triangles. The list arrives with this object's transform set and a white tint.
    virtual void Draw(DrawList& list) = 0;

    /// An overlay is drawn over all cameras, in a world whose units are screen pixels from the bottom left.
    virtual bool isOverlay() const { return false; }
    /// By default, whether the camera's culling mask holds the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// Called before a view is sorted and drawn; the camera is null for overlays. A camera-space canvas fits itself
    /// to the camera here.
    virtual void PrepareToDraw(const Camera*) {}
};

}  // namespace Tandwick
