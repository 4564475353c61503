/*
 * Builds the band of a magic path as cross-sections along a spline, and swaps its material while
 * it is animated. Init has to run before FillMesh has a band to draw.
 */
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/MagicPathMeshPreview.h"

#include "Engine/Geometry/Spline.h"
#include "Engine/Graphics/Material.h"

namespace Tandwick {

REGISTER_COMPONENT(MagicPathMeshPreview);

void MagicPathMeshPreview::Init(const Spline& spline, float width) {
    const float solid = 1.0f - m_antialiasing;
    m_sections.assign(m_verticesCount, {});
    Vec2 previous = spline.PositionAt(0.0f);
    float v = 0.0f;
    for (int i = 0; i < m_verticesCount; ++i) {
        // The first section lies at 0 and the last at 1, which takes at least two sections.
        const Spline::Sample sample = spline.Evaluate(static_cast<float>(i) / static_cast<float>(m_verticesCount - 1));
        const Vec2 point = sample.position;
        const Vec2 left = Perpendicular(Normalized(Vec2(sample.tangent))) * width;
        // The texture advances by one for each full band width travelled: at width 10, a step of 5
        // adds 0.25. The first step is zero.
        v += Distance(point, std::exchange(previous, point)) / (2.0f * width);
        m_sections[i].positions = {point + left, point + left * solid, point - left * solid, point - left};
        m_sections[i].uvs = {{{0.0f, v}, {0.5f - solid * 0.5f, v}, {0.5f + solid * 0.5f, v}, {1.0f, v}}};
        if (i <= m_verticesCount / 2) {
            // Sets both ends at once. With steps of 0.25 the alpha runs 0, 0.25, 0.5, 0.75, 1 from
            // either end.
            m_sections[i].alpha = m_sections[m_verticesCount - 1 - i].alpha = std::min(v, 1.0f);
        }
    }
}

Material MagicPathMeshPreview::InitialMaterial() const {
    const Asset<Material>& idle = m_animated ? m_idleMaterial : material;
    return idle ? *idle : Material();
}

void MagicPathMeshPreview::SetAnimated(bool value, std::shared_ptr<Material> animatedMaterial) {
    // A repeated call must not get past here, or the animated material would be stored as the idle
    // one.
    if (std::exchange(m_animated, value) == value) {
        return;
    }
    if (value) {
        m_idleMaterial = std::exchange(material, std::move(animatedMaterial));
    } else {
        material = m_idleMaterial;
    }
}

}  // namespace Tandwick
