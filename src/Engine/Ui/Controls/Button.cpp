/*
 * Passes a click on to onClick while the control is interactable.
 */
#include "Engine/Ui/Controls/Button.h"

namespace Tandwick {

REGISTER_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        onClick.Emit();
    }
}

}  // namespace Tandwick
