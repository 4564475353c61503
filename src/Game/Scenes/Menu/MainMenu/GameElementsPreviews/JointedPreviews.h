#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

// The pictures that lay their parts out as their element's are. Angles are in the miniature's space.

class Image;
class RoboHandSegment;

/// A rope wheel with its handles.
class RopeWheelPreview final : public Component {
public:
    void UpdateHandleRotation(float angle);

private:
    Ref<SceneObject> m_handle;

    COMPONENT(RopeWheelPreview, Component, (m_handle))
};

/// A rail with a bouncer on it.
class SliderWithBouncerPreview final : public Component {
public:
    /// `sliderOffset` is the share of the rail that lies before the bouncer.
    void UpdatePreview(float size, float sliderOffset, float sliderRotation, bool isWide);

private:
    SceneObject& SelectBouncer(bool isWide) const { return isWide ? *m_bouncerWide : *m_bouncer; }

    Ref<RectTransform> m_rect;
    Ref<SceneObject> m_bouncer;
    Ref<SceneObject> m_bouncerWide;

    COMPONENT(SliderWithBouncerPreview, Component, (m_rect, m_bouncer, m_bouncerWide))
};

/// One segment of a robo hand, with the joint at its start.
class RoboHandPreview final : public Component {
public:
    /// Where a segment starts in its level, before the level has run and placed it.
    static Vec2 StartOf(const RoboHandSegment& segment);

    void Init(const RoboHandSegment& segment);

private:
    Ref<SceneObject> m_base;
    Ref<SceneObject> m_joint;
    Ref<SceneObject> m_button;
    Ref<RectTransform> m_tiles;
    Ref<RectTransform> m_palm;
    /// Card units to a level unit.
    float m_lengthCoefficient = 1.0f;
    int m_baseDrawOrder = 0;

    COMPONENT(RoboHandPreview, Component,
              (m_base, m_joint, m_button, m_tiles, m_palm, m_lengthCoefficient, m_baseDrawOrder))
};

/// What the picture of a rotating record needs of it.
struct RotatingRecordPreviewData {
    Vec3 scale{1.0f};
    std::vector<Ref<SceneObject>> touchZones;
    Asset<Sprite> sprite;
};

/// A rotating record, whose handles keep one size however large it is.
class RotatingRecordPreview final : public Component {
public:
    void UpdateVisual(const RotatingRecordPreviewData& data);

private:
    void PlaceHandle(SceneObject& handle, const SceneObject& touchZone) const;

    std::vector<Ref<SceneObject>> m_touchZones;
    Ref<Image> m_image;
    /// The share of its own size by which a handle is drawn inwards.
    float m_touchZoneOffsetFactor = 0.65f;
    /// Two units of the record's own space across.
    Ref<RectTransform> m_circleRect;
    float m_touchZoneLossyScale = 3.0f;

    COMPONENT(RotatingRecordPreview, Component,
              (m_touchZones, m_image, m_touchZoneOffsetFactor, m_circleRect, m_touchZoneLossyScale))
};

}  // namespace Tandwick
