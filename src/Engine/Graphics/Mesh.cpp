/*
 * Builds indexed triangles, from single vertices up to sprites with borders. For a sliced or tiled
 * sprite each axis is cut into slices on its own, and every pairing of a row with a column becomes
 * a quad, so that borders keep their size while the middle stretches or repeats. New indices count
 * from the vertices already there, so shapes can be added one after another until Clear.
 */
#include "Engine/Graphics/Mesh.h"

#include <algorithm>

#include <boost/container/small_vector.hpp>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/Texture.h"

namespace Tandwick {
namespace {

/// Keeps a mistaken tile size from asking for millions of quads.
constexpr float kMostTiles = 256;

/// A stretch of one axis, and the stretch of the texture that it shows.
struct Slice {
    float start;
    float end;
    float uvStart;
    float uvEnd;
    bool isMiddle = false;
};

/// The slices of one axis: the two borders and a middle, or a few tiles, need no allocation.
using Slices = boost::container::small_vector<Slice, 16>;

/// How a sprite is laid along one axis.
struct Axis {
    Slice whole;
    float spriteSize;
    float startBorder;
    float endBorder;
};

Axis Horizontal(const Sprite& sprite, const Rect& rect) {
    return {{rect.min.x, rect.max.x, sprite.uv.min.x, sprite.uv.max.x},
            sprite.size.x,
            sprite.border.left,
            sprite.border.right};
}

Axis Vertical(const Sprite& sprite, const Rect& rect) {
    return {{rect.min.y, rect.max.y, sprite.uv.min.y, sprite.uv.max.y},
            sprite.size.y,
            sprite.border.bottom,
            sprite.border.top};
}

// Fills the middle with whole tiles and a last partial one. A middle from 0 to 25 with tiles of 10
// gives a count of 2.5: tiles at 0 to 10, 10 to 20 and 20 to 25, the last showing half of the
// texture stretch. Positions are shares of the count, so when it is capped the tiles grow to fill
// the middle still.
void AddTiles(const Slice& middle, float tileSize, Slices& slices) {
    const float count = std::min((middle.end - middle.start) / tileSize, kMostTiles);
    for (float tile = 0; tile < count; ++tile) {
        const float share = std::min(count - tile, 1.0f);
        slices.push_back({std::lerp(middle.start, middle.end, tile / count),
                          std::lerp(middle.start, middle.end, (tile + share) / count), middle.uvStart,
                          std::lerp(middle.uvStart, middle.uvEnd, share), true});
    }
}

Slices Cut(const Axis& axis, float pixelSize, bool tiles) {
    const Slice& whole = axis.whole;
    const float borders = axis.startBorder + axis.endBorder;
    // Borders that do not fit are shrunk together: two of 10 at a pixel size of 1, in a width of
    // 15, are scaled by 0.75 to 7.5 each and leave no middle. Without borders the scale is 0,
    // which avoids dividing by zero.
    const float borderScale = borders > 0 ? std::min(pixelSize, (whole.end - whole.start) / borders) : 0;
    const Slice middle{whole.start + axis.startBorder * borderScale, whole.end - axis.endBorder * borderScale,
                       std::lerp(whole.uvStart, whole.uvEnd, axis.startBorder / axis.spriteSize),
                       std::lerp(whole.uvEnd, whole.uvStart, axis.endBorder / axis.spriteSize), true};

    // The borders come first and the middle after them; the order along the axis does not matter,
    // as each slice carries its own position.
    Slices slices{{whole.start, middle.start, whole.uvStart, middle.uvStart},
                  {middle.end, whole.end, middle.uvEnd, whole.uvEnd}};
    const float tileSize = (axis.spriteSize - borders) * pixelSize;
    if (tiles && tileSize > 0) {
        AddTiles(middle, tileSize, slices);
    } else {
        slices.push_back(middle);
    }
    // Drops slices without extent, such as absent borders or a middle that was squeezed out, so
    // that they make no empty quads.
    slices.erase(
        std::remove_if(slices.begin(), slices.end(), [](const Slice& slice) { return slice.end <= slice.start; }),
        slices.end());
    return slices;
}

void AddGrid(Mesh& mesh, const Slices& columns, const Slices& rows, Color color, bool fillCenter) {
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            // Only quads that are in the middle of both axes belong to the centre; the edges are
            // in the middle of just one.
            if (fillCenter || !row.isMiddle || !column.isMiddle) {
                mesh.AddQuad({{column.start, row.start, 0}, {column.uvStart, row.uvStart}, color},
                             {{column.start, row.end, 0}, {column.uvStart, row.uvEnd}, color},
                             {{column.end, row.end, 0}, {column.uvEnd, row.uvEnd}, color},
                             {{column.end, row.start, 0}, {column.uvEnd, row.uvStart}, color});
            }
        }
    }
}

}  // namespace

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

Mesh::Index Mesh::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<Index>(vertices.size() - 1);
}

void Mesh::AddTriangle(Index a, Index b, Index c) {
    indices.insert(indices.end(), {a, b, c});
}

// Takes the corners in order around the quad and splits it along the diagonal from a to c. The
// corners must not be references into this mesh's own vertices, as the resize may move those.
void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<Index>(vertices.size());
    vertices.resize(first + 4);
    Vertex* corner = &vertices[first];
    corner[0] = a;
    corner[1] = b;
    corner[2] = c;
    corner[3] = d;
    const std::size_t start = indices.size();
    indices.resize(start + 6);
    Index* index = &indices[start];
    index[0] = first;
    index[1] = first + 1;
    index[2] = first + 2;
    index[3] = first + 2;
    index[4] = first + 3;
    index[5] = first;
}

void Mesh::AddRect(const Rect& rect, const Rect& uv, Color color) {
    const auto corner = [&](float x, float y) {
        // The data holds the corner's place in the rectangle, from 0 to 1 each way, and then the
        // size of the uv rectangle.
        return Vertex{Vec3(rect.PointAt({x, y}), 0), uv.PointAt({x, y}), color, Vec4(x, y, uv.Size())};
    };
    AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void Mesh::AddSliced(const Sprite& sprite, const Rect& rect, float pixelSize, Color color, bool fillCenter) {
    AddGrid(*this, Cut(Horizontal(sprite, rect), pixelSize, false), Cut(Vertical(sprite, rect), pixelSize, false),
            color, fillCenter);
}

void Mesh::AddTiled(const Sprite& sprite, const Rect& rect, float pixelSize, Color color) {
    // A repeating texture needs just one quad, with uv running past 1: a width of 100 over a
    // sprite of 40 at a pixel size of 1 ends at 2.5. Borders must not repeat with the middle, so
    // they need the grid.
    if (sprite.texture->GetSettings().repeats && !sprite.HasBorder()) {
        AddRect(rect, {Vec2(0), rect.Size() / (sprite.size * pixelSize)}, color);
        return;
    }
    AddGrid(*this, Cut(Horizontal(sprite, rect), pixelSize, true), Cut(Vertical(sprite, rect), pixelSize, true), color,
            true);
}

}  // namespace Tandwick
