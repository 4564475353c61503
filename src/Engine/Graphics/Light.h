#pragma once

#include "Engine/Graphics/Lighting.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

BOOST_DEFINE_ENUM_CLASS(LightType, Ambient, Spot)

/// Lights the materials that are lit. Lights add up to full brightness at most, and without an ambient light
/// everything is at full brightness already.
class Light final : public Component {
public:
    LightType type = LightType::Spot;
    Color color;
    /// A spot light's brightness is this over the square of the distance.
    float intensity = 1;
    /// A spot light shines along its object's z axis and fades to nothing at this distance.
    float range = 10;
    /// The whole cone, and the part of it that is fully lit, in degrees.
    float spotAngle = 60;
    float innerSpotAngle = 40;

    /// What all enabled lights give together.
    static Lighting Gather();

private:
    void OnEnable() override;
    void OnDisable() override;

    COMPONENT(Light, Component, (type, color, intensity, range, spotAngle, innerSpotAngle))
};

}  // namespace Tandwick
