/*
 * Sums the enabled lights into the one Lighting value that a view is drawn with. Gather walks the
 * shared set anew at each call, so a changed light shows in the next result.
 */
#include "Engine/Graphics/Light.h"

#include "Engine/Graphics/EnabledSet.h"

namespace Tandwick {
namespace {

constexpr std::size_t kMostSpots = 8;
/// Keeps the inner cone inside the outer one, in degrees.
constexpr float kNarrowestPenumbra = 0.1f;

float CosineOfHalf(float degrees) {
    return std::cos(degrees / 2 * kDegToRad);
}

}  // namespace

REGISTER_COMPONENT(Light);

Lighting Light::Gather() {
    Lighting lighting;
    // Stays unset until an ambient light is met: with none the result is full white, while a
    // single one of zero intensity gives black.
    std::optional<Vec3> ambient;
    for (const Ref<Light>& light : EnabledSet<Light>::All()) {
        const Vec3 color = Vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
        if (light->type == LightType::Ambient) {
            ambient = ambient.value_or(Vec3(0)) + color;
        } else if (light->range > 0 && lighting.spots.size() < kMostSpots) {
            // An inner angle of 70 in a cone of 60 becomes 59.9, which keeps the inner cosine
            // above the outer.
            const float innerAngle = std::min(light->innerSpotAngle, light->spotAngle - kNarrowestPenumbra);
            lighting.spots.push_back({light->Object().Position(), light->range, light->Object().Forward(),
                                      CosineOfHalf(light->spotAngle), CosineOfHalf(innerAngle), color});
        }
    }
    lighting.ambient = glm::min(ambient.value_or(Vec3(1)), 1.0f);
    return lighting;
}

void Light::OnEnable() {
    EnabledSet<Light>::Add(*this);
}

void Light::OnDisable() {
    EnabledSet<Light>::Remove(*this);
}

}  // namespace Tandwick
