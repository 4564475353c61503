#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/Mesh.h"
#include "Modules/ProceduralPolygons/ShapeGenerator.h"

namespace Tandwick {

/// Triangulates procedural polygons, and lets those that look the same share one mesh.
class MeshGenerator final : public System {
public:
    /// Everything that shapes a mesh. A part that is switched off is left out, so its values tell no keys apart.
    struct Key {
        Key(const BodySettings& body, const StrokeSettings& stroke, const ShadowSettings& shadow,
            const VerticesSettings& vertices, std::vector<ShapeGenerator::Corner> corners, Vec2 size);

        bool strokeConnectedToBody() const { return body && stroke; }
        /// Sizes that are equal to a hair's breadth are equal, when their bits hash the same.
        bool operator==(const Key& other) const;

        Vec2 size;
        std::optional<BodySettings> body;
        std::optional<StrokeSettings> stroke;
        std::optional<ShadowSettings> shadow;
        VerticesSettings vertices;
        std::vector<ShapeGenerator::Corner> corners;
        std::uint32_t hashCode = 0;
    };

    MeshGenerator();

    /// The mesh, centred on the origin. It stays cached only while someone holds it. Throws as CalculateShape does.
    std::shared_ptr<const Mesh> AddMesh(const Key& key);

private:
    struct CachedData {
        Key key;
        std::weak_ptr<const Mesh> mesh;
        double lastUsedTime = 0.0;
    };

    void Trim();
    /// An empty mesh, with the lists of a released one if there is one.
    std::shared_ptr<Mesh> TakeMesh();

    std::vector<CachedData> m_cache;
    /// Released meshes, oldest first. Shared with the meshes in use, which may outlive the generator.
    std::shared_ptr<std::deque<Mesh>> m_unusedDataCache;
    /// Reused for every outline.
    std::vector<ShapeGenerator::Vertex> m_shapeCache;
};

}  // namespace Tandwick
