#pragma once

#include <tuple>
#include <vector>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"

namespace Tandwick {

BOOST_DEFINE_ENUM_CLASS(CanvasMode, Overlay, Camera, World)

/// Draws the graphics under it in hierarchy order, and finds which of them is under a finger.
///
/// An overlay canvas lies over all cameras, and a camera canvas in front of its camera; both cover the screen, scaled
/// so that the reference resolution just fits. A world canvas stays where it is put. A canvas inside another takes the
/// outermost one's mode; it hides its tree when disabled, and with `overrideSorting` is drawn at its own sorting layer
/// and order, free of the masks above it.
class Canvas final : public Renderer {
public:
    static constexpr Vec2 kDesignResolution{1080, 2340};

    CanvasMode mode = CanvasMode::Overlay;
    /// The main camera when empty.
    Ref<Camera> camera;
    float planeDistance = 10;
    Vec2 referenceResolution = kDesignResolution;
    bool overrideSorting = false;
    bool takesRaycasts = true;

    /// The pixels to a unit at which a resolution just fits the screen.
    static float ScaleToFit(Vec2 resolution);

    const Canvas& RootCanvas() const;
    /// Pixels to a canvas unit; 1 for a world canvas.
    float ScaleFactor() const;
    /// The camera it is seen with: none for an overlay.
    Ref<Camera> EventCamera() const;

    /// The object of its topmost graphic that takes raycasts at the point.
    Ref<SceneObject> Raycast(Vec2 screenPoint) const;

    void Draw(DrawList& list) override;
    bool IsOverlay() const override { return RootCanvas().mode == CanvasMode::Overlay; }
    bool IsSeenBy(const Camera& viewer) const override;
    void PrepareToDraw(const Camera* viewer) override;
    bool DrawsItsTree() const override { return true; }
    bool SortsAlone() const override { return overrideSorting; }

private:
    friend class EventSystem;

    /// Greater is drawn later: overlay, sorting layer, sorting order, nearness, place in the hierarchy.
    using DrawRank = std::tuple<bool, int, int, float, std::vector<int>>;

    void OnEnable() override;
    void OnDisable() override;
    void OnCreate() override { FitToScreen(); }

    Ref<Canvas> OuterCanvas() const;
    DrawRank Rank() const;
    void FitToScreen();
    void FitToCamera(const Camera& viewer);

    COMPONENT(Canvas, Renderer, (mode, camera, planeDistance, referenceResolution, overrideSorting, takesRaycasts))
};

}  // namespace Tandwick
