#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

struct OnScreensOutdated;

/// Starts the screens afresh when they are outdated: at the start-up screen without the logo, or at the main menu.
/// It lives for the whole run, beside the logout handler.
class ScreensRestart final : public Component {
    void OnEnable() override;
    void Restart(const OnScreensOutdated& outdated);

    COMPONENT(ScreensRestart, Component, ())
};

}  // namespace Tandwick
