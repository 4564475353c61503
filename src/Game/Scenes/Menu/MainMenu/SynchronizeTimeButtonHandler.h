#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Behind a "try again" button: asks for the trusted time, and forgets what was cached for a day that may be wrong.
class SynchronizeTimeButtonHandler final : public Component {
public:
    void OnSynchronizeTimeButtonPressed();

private:
    double m_busyUntil = 0.0;

    COMPONENT(SynchronizeTimeButtonHandler, Component, (), (OnSynchronizeTimeButtonPressed))
};

}  // namespace Tandwick
