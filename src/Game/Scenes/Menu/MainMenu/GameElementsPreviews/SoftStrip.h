#pragma once

#include <array>
#include <span>

#include "Engine/Graphics/Mesh.h"

namespace Tandwick {

/// A cut across a strip that fades out at both sides: edge, middle, middle, edge.
struct SoftStripSection {
    std::array<Vec2, 4> positions;
    std::array<Vec2, 4> uvs;
    float alpha = 1.0f;
};

/// Adds four vertices for each section, and six triangles between each two.
void AddSoftStrip(Mesh& mesh, std::span<const SoftStripSection> sections, Color color);

}  // namespace Tandwick
