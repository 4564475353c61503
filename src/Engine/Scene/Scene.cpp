/*
 * Makes a tree a scene's last root, setting its scene before refreshing its world state and
 * activity.
 */
#include "Engine/Scene/Scene.h"

namespace Tandwick {

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> tree) {
    SceneObject& adopted = *m_roots.emplace_back(std::move(tree));
    adopted.m_scene = this;
    adopted.InvalidateWorld();
    adopted.RefreshActivity();
    return adopted;
}

}  // namespace Tandwick
