#pragma once

#include <array>
#include <cstdint>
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
/// batch of the same paint whenever nothing that was added in between overlaps them.
class DrawList {
public:
    /// `size` is that of the target, in pixels.
    DrawList(const Mat4& worldToClip, Vec2 size);

    /// Places what is added from now on.
    void SetTransform(const Mat4& localToWorld);
    /// Multiplies the colour of what is added from now on.
    void SetTint(Color tint) { m_tint = tint; }
    Color tint() const { return m_tint; }
    /// The size of a target pixel in the units of the current transform: the width of a smooth edge.
    float pixelSize() const;
    Vec2 targetSize() const { return m_size; }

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

    // The rest is the result, as the graphics device reads it.

    /// A box in target pixels.
    struct Box {
        Vec2 min;
        Vec2 max;

        bool Overlaps(const Box& other) const;
        bool operator==(const Box&) const = default;
    };

    struct PackedVertex {
        Vec3 position;  // in the world
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
        Vec4 data;
    };

    enum class StencilAction { Keep, Raise, Lower };

    struct State {
        Paint paint;
        Box scissor;
        /// Only pixels with this stencil value are touched.
        int stencilLevel = 0;
        StencilAction stencilAction = StencilAction::Keep;
    };

    /// One draw call.
    struct Batch {
        State state;
        std::vector<Mesh::Index> indices;
        Box bounds;
        std::vector<Box> boxes;
    };

    const Mat4& worldToClip() const { return m_worldToClip; }
    const std::vector<PackedVertex>& vertices() const { return m_vertices; }
    const std::vector<Batch>& batches() const { return m_batches; }

private:
    struct Shape {
        Paint paint;
        Box box;
        std::vector<Mesh::Index> indices;
    };

    struct Mask {
        std::vector<Shape> shapes;
        bool isOpen = true;
        bool showsOutside = false;
        int outerLevel = 0;
    };

    struct Clip {
        Box outerScissor;
        bool usesMask = false;
    };

    Box BoxOf(std::span<const Vertex> vertices) const;
    void Pack(std::span<const Vertex> vertices, Paint paint);
    void Append(const State& state, const Box& box, std::span<const Mesh::Index> indices, Mesh::Index offset);
    Batch& BatchFor(const State& state, const Box& box);

    Mat4 m_worldToClip;
    Vec2 m_size;
    Mat4 m_localToWorld{1};
    Mat4 m_localToClip;
    Color m_tint{1, 1, 1, 1};
    Box m_scissor;
    int m_stencilLevel = 0;
    std::vector<Clip> m_clips;
    std::vector<Mask> m_masks;
    std::vector<PackedVertex> m_vertices;
    std::vector<Batch> m_batches;
};

}  // namespace Tandwick
