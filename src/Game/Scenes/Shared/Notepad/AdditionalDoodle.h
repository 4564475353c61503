#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class SpriteRenderer;

/// Doodles on the page whose ink runs where the level's water covers them.
class AdditionalDoodle final : public Component {
public:
    /// The water tells every tracked doodle, in every frame. The height is in the world.
    void SetWaterLine(float height, float waveOffset = 0, float waveGlobalPositionX = 0);

private:
    void OnCreate() override;

    std::vector<Ref<SpriteRenderer>> m_doodles;

    COMPONENT(AdditionalDoodle, Component, ())
};

}  // namespace Tandwick
