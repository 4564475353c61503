/*
 * Turns a polygon's settings into a triangle mesh, and shares that mesh among equal keys. AddMesh
 * trims the cache, then returns the mesh of a matching entry, or has the outline calculated into
 * m_shapeCache and lets RingMesh fill a mesh from TakeMesh. RingMesh lays down copies of the
 * outline at the offsets from CalculateRingOffsets and joins them with triangles. The cache holds
 * weak pointers only, so the callers own the meshes; when the last owner lets go, the mesh's lists
 * go back to a queue for reuse.
 */
#include "Modules/ProceduralPolygons/MeshGenerator.h"

#include <bit>

#include "Engine/Core/Time.h"

namespace Tandwick {
namespace {

using Key = MeshGenerator::Key;
using OutlineVertex = ShapeGenerator::Vertex;

// Trim enforces this before AddMesh appends its entry, so the cache may hold 21 between calls.
constexpr std::size_t kMaxCacheSize = 20;
/// Released meshes kept for their lists.
constexpr std::size_t kMaxHelperCacheSize = 20;
/// Sizes closer than this, squared, are the same.
constexpr float kSameSizeSquared = 9.99999944e-11f;
/// At a right angle a ring lies the square root of two further out, and so stays parallel to both edges.
constexpr float kMiterGain = std::numbers::sqrt2_v<float> - 1.0f;

/// Distances from the outline, positive outward.
struct RingOffsets {
    float body = 0.0f;
    float bodyAntialiasing = 0.0f;
    float strokeInnerAntialiasing = 0.0f;
    float strokeInner = 0.0f;
    float strokeOuter = 0.0f;
    float strokeOuterAntialiasing = 0.0f;
};

// With the default settings of body and stroke, the band runs from -3 to 0, and the body is solid
// up to -3. The blend into the stroke's colour ends at -2, the stroke is solid up to -0.5, and it
// fades out at 0.5.
RingOffsets CalculateRingOffsets(const Key& key) {
    const LineWidth band = key.stroke ? key.stroke->stroke : LineWidth{};
    const LineWidth strokeFringe = key.stroke ? key.stroke->antialiasing : LineWidth{};
    const LineWidth bodyFringe = key.body ? key.body->antialiasing : LineWidth{};
    // The bounds at the band's centre keep the two solid edges from crossing when the fringe is
    // wider than the band. A centred band of 0.5 with a centred fringe of 1 would give 0.25 and
    // -0.25; both become 0, and FillStroke finds no band.
    RingOffsets offsets{.body = band.inner() + bodyFringe.inner(),
                        .bodyAntialiasing = band.inner() + bodyFringe.outer(),
                        .strokeInnerAntialiasing = band.inner() - strokeFringe.outer(),
                        .strokeInner = std::min(band.centre(), band.inner() - strokeFringe.inner()),
                        .strokeOuter = std::max(band.centre(), band.outer() + strokeFringe.inner()),
                        .strokeOuterAntialiasing = band.outer() + strokeFringe.outer()};
    // The body's fringe now serves as the blend between the two colours, so the stroke becomes
    // solid where that fringe ends, or at the band's centre if that comes first.
    if (key.strokeConnectedToBody()) {
        offsets.strokeInner = std::min(offsets.bodyAntialiasing, band.centre());
    }
    return offsets;
}

/// Builds a polygon from rings: copies of its outline, moved along the normals.
class RingMesh {
public:
    /// Fills `mesh`, which it empties first.
    RingMesh(const Key& key, std::span<const OutlineVertex> outline, Mesh& mesh)
        : m_key(key), m_outline(outline), m_offsets(CalculateRingOffsets(key)), m_mesh(mesh) {
        m_mesh.Clear();
    }

    // The body must come before the stroke, because FillStroke reads the m_bodyRing that FillBody
    // sets. All vertices lie at z 0, so the order of the triangles is what layers the parts.
    void Build() && {
        if (m_key.shadow) {
            FillShadow(*m_key.shadow);
        }
        if (m_key.body) {
            FillBody(*m_key.body);
        }
        if (m_key.stroke) {
            FillStroke(*m_key.stroke);
        }
    }

private:
    /// The index of its first vertex.
    using Ring = Mesh::Index;

    // AddRing adds each point's place to the shift given here as the vertex's position. With a
    // width of 5 and a fringe of 1 on the outside, the shadow is solid up to 5 and clear at 6.
    void FillShadow(const ShadowSettings& shadow) {
        const Vec2 shift = Direction(shadow.angle) * shadow.offset;
        const auto addRing = [&](float offset, Color color) {
            return AddRing(shadow.width + offset, [&](const OutlineVertex& point) {
                return Vertex{.position = Vec3(shift, 0.0f), .uv = point.uv, .color = color};
            });
        };
        const Ring solid = addRing(shadow.antialiasing.inner(), shadow.color);
        FillCircle(solid);
        if (shadow.antialiasing.width > 0.0f) {
            FillRing(solid, addRing(shadow.antialiasing.outer(), shadow.color.WithAlpha(0.0f)));
        }
    }

    void FillBody(const BodySettings& body) {
        const auto addRing = [&](float offset, Color color) {
            return AddRing(offset, [&](const OutlineVertex& point) {
                return Vertex{.uv = point.uv, .color = color * point.color};
            });
        };
        m_bodyRing = addRing(m_offsets.body, body.color);
        FillCircle(*m_bodyRing);
        // With a stroke there is no fade to clear: FillStroke joins the body's ring to the
        // stroke's inner one.
        if (body.antialiasing.width > 0.0f && !m_key.stroke) {
            FillRing(*m_bodyRing, addRing(m_offsets.bodyAntialiasing, body.color.WithAlpha(0.0f)));
        }
    }

    void FillStroke(const StrokeSettings& stroke) {
        const bool hasFringe = stroke.antialiasing.width > 0.0f;
        const bool hasBand = m_offsets.strokeInner < m_offsets.strokeOuter;
        // A body still needs the inner ring when there is neither band nor fringe, since its edge
        // blends into the stroke's colour there.
        if (!hasFringe && !hasBand && !m_bodyRing) {
            return;
        }
        const Ring inner = AddStrokeRing(m_offsets.strokeInner, stroke.color, 0.0f);
        const Ring outer = hasBand ? AddStrokeRing(m_offsets.strokeOuter, stroke.color, 1.0f) : inner;
        if (m_bodyRing) {
            FillRing(*m_bodyRing, inner);
        }
        if (hasBand) {
            FillRing(inner, outer);
        }
        const Color clear = stroke.color.WithAlpha(0.0f);
        // Beside a body the inner side is already covered by the blend, so only a stroke that
        // stands alone fades inward.
        if (hasFringe && !m_bodyRing) {
            FillRing(AddStrokeRing(m_offsets.strokeInnerAntialiasing, clear, 0.0f), inner);
        }
        if (hasFringe) {
            FillRing(outer, AddStrokeRing(m_offsets.strokeOuterAntialiasing, clear, 1.0f));
        }
    }

    /// `across` is 0 on the stroke's inner edge and 1 on its outer one.
    Ring AddStrokeRing(float offset, Color color, float across) {
        const StrokeTilingSettings& tiling = m_key.stroke->tiling;
        return AddRing(offset, [&](const OutlineVertex& point) {
            // Fringe rings are given the same `across` as the edge they touch, so a tiled texture
            // does not advance over the fringe.
            const Vec2 uv = tiling.hasTiling ? Vec2(point.uv.x, across) * tiling.scale + tiling.offset : point.uv;
            return Vertex{.uv = tiling.rotated ? Perpendicular(uv) : uv, .color = color};
        });
    }

    /// `makeVertex` gives each vertex relative to its place on the ring.
    Ring AddRing(float offset, const std::function<Vertex(const OutlineVertex&)>& makeVertex) {
        // Taken before any vertex is added, so `ring + i` is point i of the outline in every ring.
        // FillCircle and FillRing rely on this.
        const auto ring = static_cast<Ring>(m_mesh.vertices.size());
        for (const OutlineVertex& point : m_outline) {
            Vertex vertex = makeVertex(point);
            // For an offset of 10, a point with a ratio of 0 moves by 10, and one with a ratio of
            // 1 by about 14.14.
            const float distance = offset * (1.0f + kMiterGain * point.deviationRatio);
            vertex.position += Vec3(point.position + point.normal * distance, 0.0f);
            m_mesh.AddVertex(vertex);
        }
        return ring;
    }

    // A fan from the ring's first vertex: n points give n - 2 triangles, and fewer than three give
    // none.
    void FillCircle(Ring ring) {
        for (Mesh::Index i = 1; i + 1 < m_outline.size(); ++i) {
            m_mesh.AddTriangle(ring, ring + i, ring + i + 1);
        }
    }

    // Callers pass the inner ring first, which makes both triangles wind as those of FillCircle
    // do. The remainder closes the ring: with four points and rings at 0 and 4, the last step adds
    // (3, 4, 0) and (3, 7, 4).
    void FillRing(Ring first, Ring second) {
        for (Mesh::Index i = 0; i < m_outline.size(); ++i) {
            const auto next = static_cast<Mesh::Index>((i + 1) % m_outline.size());
            m_mesh.AddTriangle(first + i, second + next, first + next);
            m_mesh.AddTriangle(first + i, second + i, second + next);
        }
    }

    const Key& m_key;
    std::span<const OutlineVertex> m_outline;
    RingOffsets m_offsets;
    // Empty until FillBody has run. Zero could not stand for "no body", as it is the body's ring
    // when there is no shadow.
    std::optional<Ring> m_bodyRing;
    Mesh& m_mesh;
};

template <typename Settings>
std::optional<Settings> OnlyIf(bool isOn, const Settings& settings) {
    return isOn ? std::optional(settings) : std::nullopt;
}

}  // namespace

MeshGenerator::Key::Key(const BodySettings& body, const StrokeSettings& stroke, const ShadowSettings& shadow,
                        const VerticesSettings& vertices, std::vector<ShapeGenerator::Corner> corners, Vec2 size)
    : size(size),
      body(OnlyIf(body.hasBody, body)),
      stroke(OnlyIf(stroke.hasStroke, stroke)),
      shadow(OnlyIf(shadow.hasShadow, shadow)),
      vertices(vertices),
      corners(std::move(corners)),
      hashCode(std::bit_cast<std::uint32_t>(size.x) ^ (std::bit_cast<std::uint32_t>(size.y) << 2)) {}

// The cheap comparisons come first, so most differing keys never reach the list of corners.
bool MeshGenerator::Key::operator==(const Key& other) const {
    return hashCode == other.hashCode && SqrLength(size - other.size) < kSameSizeSquared &&
           corners.size() == other.corners.size() && body == other.body && stroke == other.stroke &&
           shadow == other.shadow && vertices == other.vertices && corners == other.corners;
}

MeshGenerator::MeshGenerator() : m_unusedDataCache(std::make_shared<std::deque<Mesh>>()) {}

std::shared_ptr<Mesh> MeshGenerator::TakeMesh() {
    Mesh* mesh = nullptr;
    if (m_unusedDataCache->empty()) {
        mesh = new Mesh();
    } else {
        // The lists arrive with their former contents, which RingMesh's constructor clears.
        mesh = new Mesh(std::move(m_unusedDataCache->front()));
        m_unusedDataCache->pop_front();
    }
    // The last owner to let go gives the lists back, unless the generator is gone or has enough.
    return std::shared_ptr<Mesh>(mesh, [unused = std::weak_ptr(m_unusedDataCache)](Mesh* released) {
        // Frees the mesh on both paths, whether or not its lists were moved into the queue.
        const std::unique_ptr<Mesh> owned(released);
        if (const auto queue = unused.lock(); queue && queue->size() <= kMaxHelperCacheSize) {
            queue->push_back(std::move(*owned));
        }
    });
}

std::shared_ptr<const Mesh> MeshGenerator::AddMesh(const Key& key) {
    // Must precede the search: it drops the entries whose mesh has died, so that a match can be
    // locked and does not yield null.
    Trim();
    if (const auto cached = std::ranges::find(m_cache, key, &CachedData::key); cached != m_cache.end()) {
        cached->lastUsedTime = Time::UnscaledNow();
        return cached->mesh.lock();
    }
    const bool tiledUv = key.stroke && key.stroke->tiling.hasTiling;
    // If this throws, no mesh has been taken from the queue and no entry added.
    ShapeGenerator::CalculateShape(m_shapeCache, key.corners, key.size, tiledUv, key.vertices);
    const std::shared_ptr<Mesh> mesh = TakeMesh();
    RingMesh(key, m_shapeCache, *mesh).Build();
    m_cache.push_back({key, mesh, Time::UnscaledNow()});
    return mesh;
}

/// The owners of an evicted mesh go on drawing it; it is only no longer offered to others.
void MeshGenerator::Trim() {
    std::erase_if(m_cache, [](const CachedData& data) { return data.mesh.expired(); });
    // Pairs compare by owners first: of (2, 5.0), (1, 9.0) and (1, 3.0), the last is evicted.
    const auto worth = [](const CachedData& data) { return std::pair(data.mesh.use_count(), data.lastUsedTime); };
    while (m_cache.size() > kMaxCacheSize) {
        // The fewest owners, then the longest unused; of equals, the last.
        auto evicted = m_cache.begin();
        for (auto entry = m_cache.begin(); entry != m_cache.end(); ++entry) {
            if (worth(*entry) <= worth(*evicted)) {
                evicted = entry;
            }
        }
        m_cache.erase(evicted);
    }
}

}  // namespace Tandwick
