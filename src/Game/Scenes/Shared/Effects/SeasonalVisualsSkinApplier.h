#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Skeleton;

/// Dresses a skeleton, on a canvas or in the world, for the active month's season.
class SeasonalVisualsSkinApplier final : public Component {
public:
    /// An empty name returns it to the month's skin.
    void ForceApplySkin(std::string skinName);

private:
    void OnStart() override { Apply(); }

    void Apply();

    Ref<Skeleton> m_skeleton;
    /// Worn in place of a skin that the skeleton lacks.
    std::string m_defaultSkin;
    std::string m_forcedSkin;

    COMPONENT(SeasonalVisualsSkinApplier, Component, (m_skeleton, m_defaultSkin), (ForceApplySkin))
};

}  // namespace Tandwick
