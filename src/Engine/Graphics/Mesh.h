#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"
#include "Engine/Data/Fields.h"

namespace Tandwick {

struct Sprite;

/// A corner of a triangle.
struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    /// Multiplies the texture. Not premultiplied.
    Color color;
    /// Reaches a custom shader as vData. Unlike a material's parameters, it does not break a batch.
    Vec4 data{0};

    RECORD(Vertex, (position, uv, color, data))
};

/// Triangles, three indices each. Both sides of a triangle are drawn.
struct Mesh {
    using Index = std::uint32_t;

    std::vector<Vertex> vertices;
    std::vector<Index> indices;

    void Clear();
    bool IsEmpty() const { return indices.empty(); }

    Index AddVertex(const Vertex& vertex);
    void AddTriangle(Index a, Index b, Index c);
    /// The corners go round the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Its vertices carry their place in the rectangle, 0 to 1, in data.xy and the size of `uv` in data.zw.
    void AddRect(const Rect& rect, const Rect& uv, Color color);
    /// Stretches the middle of the sprite over `rect` and keeps its border, shrinking that only when it cannot fit.
    /// `pixelSize` is the size of one art pixel in the mesh's units.
    void AddSliced(const Sprite& sprite, const Rect& rect, float pixelSize, Color color, bool fillCenter = true);
    /// Like AddSliced, but repeats the middle and the edges from the bottom left instead of stretching them.
    void AddTiled(const Sprite& sprite, const Rect& rect, float pixelSize, Color color);

    RECORD(Mesh, (vertices, indices))
};

}  // namespace Tandwick
