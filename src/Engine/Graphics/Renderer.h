#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Camera;
class DrawList;

/// A renderer's part in masking. Masks act together, on the renderers of their own sorting group or of none.
enum class Masking {
    None,
    IsMask,  ///< Not shown: its opaque part is a mask.
    InsideMasks,
    OutsideMasks,
};
BOOST_DESCRIBE_ENUM(Masking, None, IsMask, InsideMasks, OutsideMasks)

/// The base of every component that draws. Renderers are drawn by sorting layer, then by sorting order, then far to
/// near, then in hierarchy order; there is no depth buffer.
class Renderer : public Component {
public:
    /// One of the sorting layers in data/configs/Layers.json.
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    Masking masking = Masking::None;

    /// Sets this object's transform and calls Draw. An exception is logged; the list's tint, clips and masks are
    /// left as they were.
    void Submit(DrawList& list);
    /// Adds the triangles.
    virtual void Draw(DrawList& list) = 0;

    /// An overlay is drawn over all cameras, in a world whose units are screen pixels from the bottom left.
    virtual bool IsOverlay() const { return false; }
    /// By default, whether the camera's culling mask holds the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// Called before a view is drawn; the camera is null for overlays. A camera-space canvas fits itself to the
    /// camera here.
    virtual void PrepareToDraw(const Camera*) {}

    /// True when it submits the other renderers of its object's tree itself, as a canvas or a sorting group does.
    /// While it is disabled nobody draws those.
    virtual bool DrawsItsTree() const { return false; }
    /// True when it is sorted with the whole scene even inside such a tree.
    virtual bool SortsAlone() const { return false; }

    void Validate() const override;

protected:
    /// The update order of renderers that follow their object: late enough to see where it ends up.
    static constexpr int kAfterMovement = 10000;

    COMPONENT(Renderer, Component, (sortingLayer, sortingOrder, masking))
};

}  // namespace Tandwick
