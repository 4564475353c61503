#pragma once

#include <optional>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class MeshRenderer;
class PathGeometry;

/// Lays a strip along the path of its parent object. Its texture spans the width (u), and repeats along the length (v)
/// at the path's greatest width. The shader scrolls it by "_Path_Speed".
class SplineMeshVisual final : public Component {
public:
    /// Notes where it stands now, for the strips that Lay makes from here on.
    void Place();
    /// Lays the strip along the path where it stood when last placed.
    void Lay(const PathGeometry& path);
    /// Stops the scrolling.
    void SetPaused(bool paused);

    void Validate() const override;

private:
    void FadeEnds();

    Ref<MeshRenderer> m_meshRenderer;
    /// The number of cross-sections.
    int m_verticesCount = 200;
    /// The ends fade in alpha alone. Otherwise they darken too, over twice the length.
    bool m_changeAlphaByLength = false;

    /// From the space of its parent's parent, where the path is, to its own.
    Mat4 m_pathToLocal{1.0f};
    /// Kept for as long as it is paused.
    std::optional<Vec4> m_runningSpeed;

    COMPONENT(SplineMeshVisual, Component, (m_meshRenderer, m_verticesCount, m_changeAlphaByLength))
};

}  // namespace Tandwick
