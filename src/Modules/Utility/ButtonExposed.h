#pragma once

#include "Engine/Ui/Controls/Button.h"

namespace Tandwick {

/// A button for code that polls it.
class ButtonExposed final : public Button {
public:
    bool isPressedThisFrame() const { return IsPressed() && !m_wasPressed; }

private:
    void OnLateUpdate() override;

    bool m_wasPressed = false;

    COMPONENT(ButtonExposed, Button, ())
};

}  // namespace Tandwick
