#pragma once

#include <vector>

#include "Engine/Graphics/Unshown.h"
#include "Engine/Scene/Template.h"

namespace Tandwick {

class Clip;
class ClipPlayer;
class SpriteRenderer;

/// A shaft of light under the surface, which lasts for one of its clips.
class WaterLightRay final : public Component {
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnPrepareDraw() override;
    /// Cuts the ray off at the surface.
    void FollowSurface();

    Ref<ClipPlayer> m_animation;
    std::vector<Asset<Clip>> m_randomClips;
    Ref<SpriteRenderer> m_spriteRenderer;
    /// Where frames are not drawn, the ray meets the surface only for a picture.
    Unshown m_surface;

    COMPONENT(WaterLightRay, Component, (m_animation, m_randomClips, m_spriteRenderer))
};

/// Lets a ray fall into the water now and then.
class WaterLightRaySpawner final : public Component {
    void OnUpdate() override;

    std::vector<Template<WaterLightRay>> m_rayTemplates;
    Ref<SceneObject> m_container;
    Vec2 m_spawnDelayRandom{0.8f, 1.2f};

    float m_spawnDelay = 0.0f;

    COMPONENT(WaterLightRaySpawner, Component, (m_rayTemplates, m_container, m_spawnDelayRandom))
};

}  // namespace Tandwick
