/*
 * Declares the component that answers OnUpdateCameraZoomState by animating one object between its
 * original pose and an offset one.
 */
#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

struct OnUpdateCameraZoomState;

/// Moves or turns a piece of decoration while the camera is zoomed out.
class ZoomedLevelObjectTweaker final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnZoomChanged(const OnUpdateCameraZoomState& zoom);

    Ref<SceneObject> m_reference;
    // Both offsets are added to the original local pose, and one that is practically zero is
    // skipped.
    Vec3 m_positionOffsetWhenZoomed{};
    Vec3 m_rotationOffsetWhenZoomed{};
    float m_durationZoom = 0.5f;
    float m_durationRestore = 0.5f;
    Ease m_easingZoom = Ease::Linear;
    Ease m_easingRestore = Ease::Linear;

    // Filled in OnCreate, before any tween from here has moved the object.
    Vec3 m_positionLocalOriginal{};
    Vec3 m_rotationLocalOriginal{};
    bool m_isZoomedOut = false;

    COMPONENT(ZoomedLevelObjectTweaker, Component,
              (m_reference, m_positionOffsetWhenZoomed, m_rotationOffsetWhenZoomed, m_durationZoom, m_durationRestore,
               m_easingZoom, m_easingRestore))
};

}  // namespace Tandwick
