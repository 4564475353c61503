/*
 * Turns sections into a strip with transparent outer edges; an empty span adds nothing, and a
 * single section gives vertices but no triangles.
 */
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/SoftStrip.h"

namespace Tandwick {

void AddSoftStrip(Mesh& mesh, std::span<const SoftStripSection> sections, Color color) {
    constexpr Mesh::Index kAcross = 4;
    constexpr std::array<float, kAcross> kOpacity{0.0f, 1.0f, 1.0f, 0.0f};
    for (const SoftStripSection& section : sections) {
        for (Mesh::Index i = 0; i < kAcross; ++i) {
            const Mesh::Index corner =
                mesh.AddVertex({.position = Vec3(section.positions[i], 0.0f),
                                .uv = section.uvs[i],
                                .color = color.WithAlpha(color.a * section.alpha * kOpacity[i])});
            // Joins this pair to the same pair four indices back, so vertices must be added
            // consecutively: corner 5 makes triangles 0, 4, 5 and 0, 5, 1.
            if (i > 0 && &section != &sections.front()) {
                mesh.AddTriangle(corner - kAcross - 1, corner - 1, corner);
                mesh.AddTriangle(corner - kAcross - 1, corner, corner - kAcross);
            }
        }
    }
}

}  // namespace Tandwick
