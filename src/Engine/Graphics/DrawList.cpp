/*
 * Turns meshes into one array of world-space vertices and a list of batches, which hold the
 * indices to draw under one state. Add() culls and packs triangles, and BatchFor() lets them join
 * an earlier batch where that leaves the picture unchanged. Clips that line up with the screen
 * narrow the scissor; turned ones, like masks, become triangles that change the stencil. The
 * number of open masks is the level at which later triangles draw, so pushes and pops have to
 * nest. Batches and mask shapes are counted rather than erased, which keeps their buffers for
 * reuse after Reset().
 */
#include "Engine/Graphics/DrawList.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <stdexcept>

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Sprite.h"

namespace Tandwick {
namespace {

/// How many batches back triangles look for one to join.
constexpr int kBatchSearchDepth = 32;
/// A clip that is turned by less than this many pixels is still a plain rectangle.
constexpr float kClipTolerance = 0.25f;

constexpr float kFar = std::numeric_limits<float>::max();
// Inside out, so that the first point included makes up the whole rectangle.
const Rect kNowhere{Vec2(kFar), Vec2(-kFar)};

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, which is cut to 255.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

Rect Union(const Rect& a, const Rect& b) {
    return a.Including(b.min).Including(b.max);
}

// A missing material counts as a default one, so that the two can share a batch.
bool ShadeAlike(const Material* a, const Material* b) {
    static const Material plain;
    return a == b || (a ? *a : plain).BatchesWith(b ? *b : plain);
}

bool Matches(const DrawList::State& a, const DrawList::State& b) {
    return a.paint.texture == b.paint.texture && a.scissor == b.scissor && a.stencilLevel == b.stencilLevel &&
           a.stencilAction == b.stencilAction && ShadeAlike(a.paint.material, b.paint.material);
}

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// The bounds reject most cheaply; the single boxes then leave the gaps between distant parts of a
// batch free.
bool Overlaps(const DrawList::Batch& batch, const Rect& box) {
    return batch.bounds.Overlaps(box) &&
           std::ranges::any_of(batch.boxes, [&](const Rect& other) { return other.Overlaps(box); });
}

/// Which way is out for an edge that lies on a side of `bounds`; zero for any other edge.
Vec2 OutwardOf(Vec2 from, Vec2 to, const Rect& bounds) {
    // In a rectangle from 0 to 10, the edge from (10, 0) to (10, 10) gives (1, 0) and the diagonal
    // gives zero. The comparison is exact, so both ends have to share the very same coordinate.
    Vec2 outward(0);
    for (const int axis : {0, 1}) {
        if (from[axis] == to[axis]) {
            outward[axis] = static_cast<float>((from[axis] == bounds.max[axis]) - (from[axis] == bounds.min[axis]));
        }
    }
    return outward;
}

/// A picture that fills its rectangle has no clear margin to blend with, so its sides would be jagged once it is
/// turned. The fringe fades them out over `width`.
void ShapeFringe(std::span<const Vertex> vertices, std::span<const Mesh::Index> indices, float width, Mesh& fringe) {
    Rect bounds = kNowhere;
    for (const Vertex& vertex : vertices) {
        bounds = bounds.Including(vertex.position);
    }
    fringe.Clear();
    for (std::size_t corner = 0; corner < indices.size() / 3 * 3; ++corner) {
        const Vertex& from = vertices[indices[corner]];
        // A triangle's third corner leads back to its first: corner 5 is joined with 3.
        const Vertex& to = vertices[indices[corner % 3 == 2 ? corner - 2 : corner + 1]];
        const Vec3 step(OutwardOf(from.position, to.position, bounds) * width, 0);
        if (step != Vec3(0)) {
            fringe.AddQuad(from, to, {to.position + step, to.uv, to.color.WithAlpha(0), to.data},
                           {from.position + step, from.uv, from.color.WithAlpha(0), from.data});
        }
    }
}

}  // namespace

DrawList::DrawList(const Mat4& worldToClip, Vec2 size) {
    Reset(worldToClip, size);
}

void DrawList::Reset(const Mat4& worldToClip, Vec2 size) {
    m_worldToClip = worldToClip;
    m_size = size;
    m_localToWorld = Mat4(1);
    m_localToClip = worldToClip;
    m_tint = Color();
    m_scissor = {Vec2(0), size};
    m_clips.clear();
    m_masks.clear();
    m_isShapingMask = false;
    m_maskShapeCount = 0;
    m_vertices.clear();
    m_batchCount = 0;
}

void DrawList::SetTransform(const Mat4& localToWorld) {
    m_localToWorld = localToWorld;
    m_localToClip = m_worldToClip * localToWorld;
}

float DrawList::PixelSize() const {
    return PixelSizeAt(Vec3(0));
}

// Clip space is 2 wide and is divided by w, so a local unit covers length * size / (2 * w) pixels.
// The result is the inverse, using the geometric mean of both axes. With 800 units across 800
// pixels either way, both axes give 2 / 800 * 800 = 2 and w is 1, so a pixel measures 1 unit.
float DrawList::PixelSizeAt(Vec3 position) const {
    constexpr float kTiny = 1e-6f;
    const float depth = std::abs((m_localToClip * Vec4(position, 1)).w);
    const float alongX = glm::length(Vec2(m_localToClip[0]) * m_size);
    const float alongY = glm::length(Vec2(m_localToClip[1]) * m_size);
    return 2 * std::max(depth, kTiny) / std::max(std::sqrt(alongX * alongY), kTiny);
}

void DrawList::Add(std::span<const Vertex> vertices, std::span<const Mesh::Index> indices, Paint paint) {
    // Masks ignore the tint, so they are shaped even while it is fully transparent.
    if (indices.empty() || (m_tint.a <= 0 && !m_isShapingMask)) {
        return;
    }
    // Runs before anything is stored, so a throw leaves the list as it was. Passing it also means
    // that there is a first vertex for PixelSizeAt() below.
    if (std::ranges::max(indices) >= vertices.size()) {
        throw std::out_of_range("A triangle uses a vertex that its mesh does not have");
    }
    const Rect box = BoxOf(vertices);
    if (!box.Overlaps(m_scissor)) {
        return;
    }
    Append(vertices, indices, paint, box);
    // The fringe is about a pixel wide, hence the box that is larger by one. Mask shapes go
    // without.
    if (!m_isShapingMask && IsTurned()) {
        ShapeFringe(vertices, indices, PixelSizeAt(vertices.front().position), m_fringe);
        Append(m_fringe.vertices, m_fringe.indices, paint, box.Expanded(Vec2(1)));
    }
}

void DrawList::Append(std::span<const Vertex> vertices, std::span<const Mesh::Index> indices, Paint paint,
                      const Rect& box) {
    if (indices.empty()) {
        return;
    }
    const auto offset = static_cast<Mesh::Index>(m_vertices.size());
    // Has to come before the texture is filled in below: Pack() takes a missing one as the sign
    // that the coordinates must be moved into the sprite's part of the material's texture.
    Pack(vertices, paint);
    if (!paint.texture && paint.material && paint.material->texture) {
        paint.texture = paint.material->texture->texture.get();
    }
    // Mask shapes are held back, because only EndMask() learns whether they raise or lower the
    // stencil. Their vertices are stored already, so the indices are final.
    std::vector<Mesh::Index>& destination =
        m_isShapingMask ? NewMaskShape(paint, box).indices
                        : BatchFor({paint, m_scissor, static_cast<int>(m_masks.size())}, box).indices;
    const std::size_t first = destination.size();
    destination.resize(first + indices.size());
    std::ranges::transform(indices, destination.begin() + static_cast<std::ptrdiff_t>(first),
                           [offset](Mesh::Index index) { return index + offset; });
}

DrawList::Shape& DrawList::NewMaskShape(Paint paint, const Rect& box) {
    if (m_maskShapeCount == m_maskShapes.size()) {
        m_maskShapes.emplace_back();
    }
    Shape& shape = m_maskShapes[m_maskShapeCount++];
    shape.paint = paint;
    shape.box = box;
    shape.indices.clear();
    return shape;
}

void DrawList::PushClip(const Rect& rect) {
    static constexpr std::array<Mesh::Index, 6> kQuad{0, 1, 2, 2, 3, 0};
    const auto corner = [&](float x, float y) {
        return Vertex{Vec3(rect.PointAt({x, y}), 0), Vec2(0), Color::White()};
    };
    const std::array quad{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    const Rect box = BoxOf(quad);
    // Each corner has to lie close to a corner of the box. A square of 100 pixels turned by 0.1
    // degrees is off by about 0.17 and still passes.
    const bool isUpright = std::ranges::all_of(quad, [&](const Vertex& vertex) {
        const Vec2 corner = ToPixels(m_localToClip * Vec4(vertex.position, 1));
        const Vec2 offBox = glm::min(glm::abs(corner - box.min), glm::abs(corner - box.max));
        return std::max(offBox.x, offBox.y) < kClipTolerance;
    });

    // Saves the scissor before it is narrowed, for PopClip() to restore.
    m_clips.push_back({m_scissor, !isUpright});
    if (isUpright) {
        m_scissor = m_scissor.Intersection({glm::round(box.min), glm::round(box.max)});
        return;
    }
    BeginMask();
    Add(quad, kQuad);
    EndMask();
}

void DrawList::PopClip() {
    if (m_clips.empty()) {
        throw std::logic_error("PopClip without PushClip");
    }
    // PopMask() takes the newest mask, so masks that were added inside the clip have to be popped
    // before it.
    if (m_clips.back().usesMask) {
        PopMask();
    }
    m_scissor = m_clips.back().outerScissor;
    m_clips.pop_back();
}

void DrawList::BeginMask() {
    m_isShapingMask = true;
    m_maskShapeCount = 0;
}

void DrawList::EndMask(bool showOutside) {
    if (!m_isShapingMask) {
        throw std::logic_error("EndMask without BeginMask");
    }
    m_isShapingMask = false;
    const int level = static_cast<int>(m_masks.size());
    // With one mask open, a plain mask raises its shapes from level 1 to 2. Showing the outside
    // raises the whole scissor to 2 and then lowers the shapes to 1 again. The area touched is
    // kept, so that PopMask() undoes no more than that. A mask without shapes still counts as a
    // level.
    Rect reach = showOutside ? m_scissor : kNowhere;
    if (showOutside) {
        CoverAndChangeStencil(reach, level, StencilAction::Raise);
    }
    for (const Shape& shape : std::span(m_maskShapes).first(m_maskShapeCount)) {
        reach = Union(reach, shape.box);
        ChangeStencil(shape, showOutside ? level + 1 : level,
                      showOutside ? StencilAction::Lower : StencilAction::Raise);
    }
    m_masks.push_back(reach.Intersection(m_scissor));
}

void DrawList::PopMask() {
    if (m_masks.empty()) {
        throw std::logic_error("PopMask without EndMask");
    }
    if (m_masks.back().Overlaps(m_scissor)) {
        // Precedes the pop, so that the level still includes the mask that is being undone.
        CoverAndChangeStencil(m_masks.back(), static_cast<int>(m_masks.size()), StencilAction::Lower);
    }
    m_masks.pop_back();
}

void DrawList::Unwind(Depth depth) {
    if (!depth.isShapingMask) {
        m_isShapingMask = false;
    }
    if (m_clips.size() > depth.clips) {
        // The first clip beyond the depth remembers the scissor that applied there: with three
        // clips open and a depth of 1, that is m_clips[1]. It is restored before the masks are
        // popped, so that no inner scissor cuts off their covers. The loop below also removes the
        // masks that belonged to the clips.
        m_scissor = m_clips[depth.clips].outerScissor;
        m_clips.resize(depth.clips);
    }
    while (m_masks.size() > depth.masks) {
        PopMask();
    }
}

// A quarter turn leaves x or y of the first axis at zero, so the minimum is zero and the picture
// counts as straight. One degree gives about 0.017 of the length, far above the threshold. The w
// parts detect a tilt in perspective.
bool DrawList::IsTurned() const {
    constexpr float kLeastSlope = 1e-4f;
    const Vec4 along = glm::abs(m_localToClip[0]);
    const Vec4 up = glm::abs(m_localToClip[1]);
    return std::min(along.x, along.y) + along.w + up.w > kLeastSlope * (along.x + along.y);
}

Vec2 DrawList::ToPixels(Vec4 clip) const {
    // Maps -1 to 0 and 1 to the full size, so a clip position of 0 lands in the middle. y is not
    // flipped and grows upwards.
    return (Vec2(clip) / clip.w + 1.0f) * 0.5f * m_size;
}

Rect DrawList::BoxOf(std::span<const Vertex> vertices) const {
    Vec3 low(kFar);
    Vec3 high(-kFar);
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }

    Rect box = kNowhere;
    // The bits of `corner` choose between low and high for x, y and z, so a flat mesh needs only
    // the first four. Projecting the mesh's box instead of its vertices can make the result
    // larger, but not too small.
    const int corners = low.z == high.z ? 4 : 8;
    for (int corner = 0; corner < corners; ++corner) {
        const Vec4 clip = m_localToClip * Vec4(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                               corner & 4 ? high.z : low.z, 1);
        // Dividing by such a w would mirror the point or fail, so the mesh counts as covering the
        // whole viewport.
        if (clip.w <= 0) {
            return {Vec2(0), m_size};  // reaches behind the camera
        }
        const Vec2 pixel = ToPixels(clip);
        box = box.Including(pixel);
    }
    return box;
}

void DrawList::CoverAndChangeStencil(const Rect& box, int level, StencilAction action) {
    // The spare pixel on each side makes up for rounding on the way through world space, and the
    // scissor cuts off the excess.
    const Rect widened{glm::floor(box.min) - 1.0f, glm::ceil(box.max) + 1.0f};
    const glm::dmat4 clipToWorld = glm::inverse(glm::dmat4(m_worldToClip));
    // Far from a perspective camera, where rounding the corners moves them least.
    constexpr double kDepth = 0.99;
    const auto first = static_cast<Mesh::Index>(m_vertices.size());
    for (const Vec2& pixel :
         {widened.min, Vec2(widened.min.x, widened.max.y), widened.max, Vec2(widened.max.x, widened.min.y)}) {
        // Vertices are stored in world space, so the corners are taken back there from clip space,
        // where pixel 0 is -1 and m_size is 1.
        const glm::dvec4 world = clipToWorld * glm::dvec4(pixel / m_size * 2.0f - 1.0f, kDepth, 1);
        m_vertices.push_back({.position = Vec3(world / world.w), .color = {255, 255, 255, 255}});
    }
    const std::array<Mesh::Index, 6> indices{first, first + 1, first + 2, first + 2, first + 3, first};
    ChangeStencil({}, widened, indices, level, action);
}

/// The material's colour and texture placement go into the vertices, so that they need no draw call of their own.
void DrawList::Pack(std::span<const Vertex> vertices, Paint paint) {
    // White for masks, so that a faded tint does not weaken the alpha of their shapes.
    Color tint = m_isShapingMask ? Color::White() : m_tint;
    Vec2 uvScale(1);
    Vec2 uvOffset(0);
    if (const Material* material = paint.material) {
        tint = tint * material->color;
        uvScale = material->textureScale;
        uvOffset = material->textureOffset;
        if (!paint.texture && material->texture) {
            const Rect& uv = material->texture->uv;
            // Applies the sprite's rectangle after the material's own placement: with uv.min at
            // 0.5 and a size of 0.25, a coordinate of 1 lands on 0.75.
            uvScale *= uv.Size();
            uvOffset = uv.min + uvOffset * uv.Size();
        }
    }
    const std::size_t first = m_vertices.size();
    m_vertices.resize(first + vertices.size());
    PackedVertex* packed = m_vertices.data() + first;
    for (const Vertex& vertex : vertices) {
        const Color color = vertex.color * tint;
        *packed++ = {Vec3(m_localToWorld * Vec4(vertex.position, 1)),
                     vertex.uv * uvScale + uvOffset,
                     {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                     vertex.data};
    }
}

// Expects indices that already count from the start of m_vertices, as Append() leaves them in mask
// shapes.
void DrawList::ChangeStencil(Paint paint, const Rect& box, std::span<const Mesh::Index> indices, int level,
                             StencilAction action) {
    if (box.Overlaps(m_scissor)) {
        std::vector<Mesh::Index>& destination = BatchFor({paint, m_scissor, level, action}, box).indices;
        destination.insert(destination.end(), indices.begin(), indices.end());
    }
}

DrawList::Batch& DrawList::BatchFor(const State& state, const Rect& box) {
    const Rect visible = box.Intersection(state.scissor);
    Batch* found = nullptr;
    // Joining an earlier batch draws the triangles sooner, which goes unnoticed only if no batch
    // in between overlaps them. The search therefore runs from the newest back and ends at the
    // first match or overlap. After text, icon, text, the second text joins the first unless it
    // touches the icon. The match is tested first, because triangles keep their order within a
    // batch and may overlap there.
    for (Batch& batch :
         std::span(m_batches).first(m_batchCount) | std::views::reverse | std::views::take(kBatchSearchDepth)) {
        if (Matches(batch.state, state)) {
            found = &batch;
        }
        if (found || Overlaps(batch, visible)) {
            break;
        }
    }
    Batch& batch = found ? *found : NewBatch(state, visible);
    batch.bounds = Union(batch.bounds, visible);
    // A box inside the last adds nothing to what overlaps the batch, and the glyphs of a line often are.
    if (batch.boxes.empty() || !Contains(batch.boxes.back(), visible)) {
        batch.boxes.push_back(visible);
    }
    return batch;
}

// Takes up a batch left from earlier use if there is one, as cleared vectors keep their capacity.
// Growing m_batches can move its elements, so the reference holds only until the next new batch.
DrawList::Batch& DrawList::NewBatch(const State& state, const Rect& bounds) {
    if (m_batchCount == m_batches.size()) {
        m_batches.emplace_back();
    }
    Batch& batch = m_batches[m_batchCount++];
    batch.state = state;
    batch.bounds = bounds;
    batch.indices.clear();
    batch.boxes.clear();
    return batch;
}

}  // namespace Tandwick
