#pragma once

#include "Engine/Ui/Graphic.h"

namespace Tandwick {

/// The reach of a grabbing hook in a miniature: a dashed ring.
class GrabbingHookPreview final : public Graphic {
public:
    float radius = 0.0f;

    void FillMesh(Mesh& mesh) override;

private:
    int m_segments = 0;
    /// The share of the ring that the dashes cover.
    float m_density = 0.5f;
    float m_lineWidth = 1.0f;
    /// How far inside the reach it is drawn.
    float m_visualOffset = 50.0f;

    COMPONENT(GrabbingHookPreview, Graphic, (m_segments, m_density, m_lineWidth, m_visualOffset, radius))
};

}  // namespace Tandwick
