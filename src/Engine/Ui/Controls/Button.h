#pragma once

#include "Engine/Ui/Controls/Control.h"

namespace Tandwick {

/// A control that is clicked.
class Button : public Control {
public:
    BoundEvent<> onClick;

    void OnPointerClick(const PointerEvent& event) override;

    COMPONENT(Button, Control, (onClick))
};

}  // namespace Tandwick
