#pragma once

#include <string>

#include "Game/Scenes/Shared/Effects/FadingLayer.h"

namespace Tandwick {

class IMonthlyContext;
class Skeleton;
struct LevelSeasonalVisuals;

/// The shadows of the season's branches, swaying over the menus. A service.
class ScreenShadowEffect final : public FadingLayer {
public:
    void StartEffect();
    void StopEffect(bool instant);
    /// A skin that the skeleton lacks changes nothing.
    void SetSkin(const std::string& skinName);

private:
    void OnCreate() override;
    void OnActiveVisualsChanged(const LevelSeasonalVisuals& visuals);

    Ref<Skeleton> m_skeletalAnimation;
    std::string m_animationIdleName;
    bool m_visible = false;
    /// Whose season's branches these are, when there is one.
    IMonthlyContext* m_month = nullptr;

    COMPONENT(ScreenShadowEffect, FadingLayer, (m_skeletalAnimation, m_animationIdleName))
};

}  // namespace Tandwick
