#pragma once

#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPointAttached.h"

namespace Tandwick {

/// Pins its body where it starts, so that movers and sliders can lead it by hand.
class PinnedMaterialPoint final : public Component {
public:
    /// Pins it on first use, if the level has not started yet.
    MaterialPoint& point();

    void Validate() const override;

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<MaterialPointAttached> m_point;

    COMPONENT(PinnedMaterialPoint, Component, ())
};

}  // namespace Tandwick
