#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Graphics/Mesh.h"

namespace Tandwick {

class Material;
class Texture;

/// What triangles are painted with. Both must live until the frame is drawn.
struct Paint {
    /// Without one, the material's texture is used, or else plain white.
    const Texture* texture = nullptr;
    /// Without one, the texture is blended as it is.
    const Material* material = nullptr;
};

/// Collects the triangles of one view, back to front, into as few draw calls as it can: triangles join an earlier
/// batch of the same paint whenever nothing that was added in between overlaps them. A list that is reset keeps its
/// memory, so that drawing the same picture again allocates nothing.
class DrawList {
public:
    /// `size` is that of the target, in pixels.
    DrawList(const Mat4& worldToClip, Vec2 size);

    /// Empties it for another view.
    void Reset(const Mat4& worldToClip, Vec2 size);

    /// Places what is added from now on.
    void SetTransform(const Mat4& localToWorld);
    /// Multiplies the colour of what is added from now on.
    void SetTint(Color tint) { m_tint = tint; }
    Color Tint() const { return m_tint; }
    /// The size of a target pixel in the units of the current transform: the width of a smooth edge.
    float PixelSize() const;
    /// The same away from the origin, which differs under a perspective camera.
    float PixelSizeAt(Vec3 position) const;
    Vec2 TargetSize() const { return m_size; }

    void Add(std::span<const Vertex> vertices, std::span<const Mesh::Index> indices, Paint paint = {});
    void Add(const Mesh& mesh, Paint paint = {}) { Add(mesh.vertices, mesh.indices, paint); }

    /// Confines drawing to a rectangle, in the units of the current transform, until PopClip. Clips nest.
    void PushClip(const Rect& rect);
    void PopClip();

    /// What is added between BeginMask and EndMask is not shown: its opaque part confines drawing (or, with
    /// `showOutside`, is cut out of it) until PopMask. Masks nest.
    void BeginMask();
    void EndMask(bool showOutside = false);
    void PopMask();

    /// How many clips and masks are in force.
    struct Depth {
        std::size_t clips = 0;
        std::size_t masks = 0;
        bool isShapingMask = false;
    };

    Depth CurrentDepth() const { return {m_clips.size(), m_masks.size(), m_isShapingMask}; }
    /// Pops whatever was pushed since the list was at `depth`, as after an exception.
    void Unwind(Depth depth);

    // The rest is the result, as the graphics device reads it. Rectangles are in target pixels.

    struct PackedVertex {
        Vec3 position;  // in the world
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
        Vec4 data;
    };

    enum class StencilAction { Keep, Raise, Lower };

    struct State {
        Paint paint;
        Rect scissor;
        /// Only pixels with this stencil value are touched.
        int stencilLevel = 0;
        StencilAction stencilAction = StencilAction::Keep;
    };

    /// One draw call.
    struct Batch {
        State state;
        std::vector<Mesh::Index> indices;
        Rect bounds;
        std::vector<Rect> boxes;
    };

    const Mat4& WorldToClip() const { return m_worldToClip; }
    const std::vector<PackedVertex>& Vertices() const { return m_vertices; }
    std::span<const Batch> Batches() const { return std::span(m_batches).first(m_batchCount); }

private:
    /// Triangles whose vertices are in the list already.
    struct Shape {
        Paint paint;
        Rect box;
        std::vector<Mesh::Index> indices;
    };

    struct Clip {
        Rect outerScissor;
        bool usesMask = false;
    };

    /// Whether the current x and y axes are askew on the target.
    bool IsTurned() const;
    Vec2 ToPixels(Vec4 clip) const;
    Rect BoxOf(std::span<const Vertex> vertices) const;
    /// Changes the stencil over the pixels of `box`, and a little more.
    void CoverAndChangeStencil(const Rect& box, int level, StencilAction action);
    void Append(std::span<const Vertex> vertices, std::span<const Mesh::Index> indices, Paint paint, const Rect& box);
    void Pack(std::span<const Vertex> vertices, Paint paint);
    void ChangeStencil(Paint paint, const Rect& box, std::span<const Mesh::Index> indices, int level,
                       StencilAction action);
    void ChangeStencil(const Shape& shape, int level, StencilAction action) {
        ChangeStencil(shape.paint, shape.box, shape.indices, level, action);
    }
    Shape& NewMaskShape(Paint paint, const Rect& box);
    Batch& BatchFor(const State& state, const Rect& box);
    Batch& NewBatch(const State& state, const Rect& bounds);

    Mat4 m_worldToClip;
    Vec2 m_size;
    Mat4 m_localToWorld{1};
    Mat4 m_localToClip;
    Color m_tint;
    Rect m_scissor;
    std::vector<Clip> m_clips;
    /// The reach of each mask in force; their number is the stencil level.
    std::vector<Rect> m_masks;
    /// Between BeginMask and EndMask.
    bool m_isShapingMask = false;
    /// The first m_maskShapeCount are the mask's; the rest keep their memory for later masks.
    std::vector<Shape> m_maskShapes;
    std::size_t m_maskShapeCount = 0;
    Mesh m_fringe;
    std::vector<PackedVertex> m_vertices;
    /// The first m_batchCount are the list's; the rest keep their memory for later views.
    std::vector<Batch> m_batches;
    std::size_t m_batchCount = 0;
};

}  // namespace Tandwick
