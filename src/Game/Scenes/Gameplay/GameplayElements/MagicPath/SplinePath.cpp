/*
 * Gathers the key points among the children into a PathGeometry and keeps the optional mesh in
 * step with it. The mesh is laid at once if it shows now, and otherwise by LayOwedMesh before a
 * picture.
 */
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/SplinePath.h"

#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/MagicPathKeyPoint.h"
#include "Game/Scenes/Gameplay/GameplayElements/MagicPath/SplineMeshVisual.h"

namespace Tandwick {

std::vector<PathGeometry::KeyPoint> SplinePath::KeyPoints() const {
    std::vector<PathGeometry::KeyPoint> points;
    for (const Ref<MagicPathKeyPoint>& point : Object().GetAllInChildren<MagicPathKeyPoint>()) {
        points.push_back({point->position(), point->pathWidth()});
    }
    return points;
}

void SplinePath::RecalculateSplines() {
    m_geometry = PathGeometry(KeyPoints(), {m_visualExtraWidth, m_visualExtraLengthStart, m_visualExtraLengthEnd});
    if (!m_meshVisual) {
        return;
    }
    // Done even when the mesh is laid later, so that the strip fits where the object stood when
    // these curves were made.
    m_meshVisual->Place();
    if (m_mesh.ShowsNow()) {
        m_meshVisual->Lay(m_geometry);
    }
}

void SplinePath::LayOwedMesh() {
    if (m_mesh.Owed() && m_meshVisual) {
        m_meshVisual->Lay(m_geometry);
    }
}

void SplinePath::SetMeshPaused(bool paused) {
    if (m_meshVisual) {
        m_meshVisual->SetPaused(paused);
    }
}

}  // namespace Tandwick
