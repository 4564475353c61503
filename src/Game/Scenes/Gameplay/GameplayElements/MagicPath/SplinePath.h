#pragma once

#include "Engine/Graphics/Unshown.h"
#include "Engine/Scene/Component.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/PathGeometry.h"

namespace Tandwick {

class SplineMeshVisual;

/// The base of the elements that are a band through the MagicPathKeyPoints among their children.
class SplinePath : public Component {
public:
    /// In the parent's space. Empty until it is calculated.
    const PathGeometry& geometry() const { return m_geometry; }
    /// In hierarchy order. In a template too.
    std::vector<PathGeometry::KeyPoint> KeyPoints() const;
    /// Follows key points that have moved, with the mesh too (where frames are not drawn, for the next picture).
    void RecalculateSplines();

protected:
    void SetMeshPaused(bool paused);
    /// In OnPrepareDraw: lays the mesh that the picture is owed.
    void LayOwedMesh();

private:
    float m_visualExtraWidth = 1.0f;
    float m_visualExtraLengthStart = 1.0f;
    float m_visualExtraLengthEnd = 1.0f;
    /// May be missing.
    Ref<SplineMeshVisual> m_meshVisual;

    PathGeometry m_geometry;
    Unshown m_mesh;

    COMPONENT(SplinePath, Component,
              (m_visualExtraWidth, m_visualExtraLengthStart, m_visualExtraLengthEnd, m_meshVisual))
};

}  // namespace Tandwick
