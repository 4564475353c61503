#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class OrvaneController;

/// Posted when the screens on show belong to a player who has gone, for them to start afresh: at the start-up screen
/// while the new player's cloud save may matter, and at the main menu otherwise.
struct OnScreensOutdated {
    bool cloudSaveMatters = true;
};

/// Asks for the screens to start afresh when the player leaves or changes, since those on show belong to someone else.
class LogoutHandler final : public Component {
    void OnEnable() override;
    void BeginRestart();
    Task<> Restart();

    Ref<OrvaneController> m_orvaneController;
    TaskHandle m_restarting;

    COMPONENT(LogoutHandler, Component, (m_orvaneController))
};

}  // namespace Tandwick
