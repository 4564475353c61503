#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class OrvaneController;

/// Starts the screens afresh when the player leaves or changes, since those on show belong to someone else.
class LogoutHandler final : public Component {
    void OnEnable() override;
    void BeginRestart();
    Task<> Restart();

    Ref<OrvaneController> m_orvaneController;
    TaskHandle m_restarting;

    COMPONENT(LogoutHandler, Component, (m_orvaneController))
};

}  // namespace Tandwick
