/*
 * Draws the reach of a grabbing hook as a ring of evenly spaced quads, one to a segment.
 */
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/GrabbingHookPreview.h"

#include "Engine/Graphics/Mesh.h"

namespace Tandwick {

REGISTER_COMPONENT(GrabbingHookPreview);

void GrabbingHookPreview::FillMesh(Mesh& mesh) {
    constexpr float kSmallestRadius = 40.0f;
    // Radius 200 with offset 50 puts the inner edge at 150; a small or zero radius still gives a
    // ring, at 40.
    const float inner = std::max(radius - m_visualOffset, kSmallestRadius);
    const float outer = inner + m_lineWidth;
    const auto corner = [this](float distance, float angle) {
        return Vertex{.position = Vec3(Direction(angle) * distance, 0.0f), .color = color};
    };
    for (int i = 0; i < m_segments; ++i) {
        // Four segments at density 0.5 give dashes of 45 degrees, one every 90.
        const float step = 360.0f / static_cast<float>(m_segments);
        const float start = step * static_cast<float>(i);
        const float end = start + step * m_density;
        mesh.AddQuad(corner(outer, start), corner(outer, end), corner(inner, end), corner(inner, start));
    }
}

}  // namespace Tandwick
