#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// For checking screens: L switches to the next language, and with the left Shift to the previous one.
class CycleLanguageByKeyboard final : public Component {
private:
    void OnUpdate() override;

    COMPONENT(CycleLanguageByKeyboard, Component, ())
};

}  // namespace Tandwick
