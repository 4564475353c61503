/*
 * Finds a click signal on the component's own object and plays the sound whenever it is emitted.
 * Validation uses the same lookup as the connection, so both agree on what counts as a button.
 */
#include "Game/Audio/ButtonOnClickSound.h"

#include "Engine/Ui/Controls/Button.h"
#include "Game/Helpers/ClickSource.h"

namespace Tandwick {

REGISTER_COMPONENT(ButtonOnClickSound);

void ButtonOnClickSound::Validate() const {
    if (!IsContextValid()) {
        throw DataError("ButtonOnClickSound needs a button on the same object");
    }
}

void ButtonOnClickSound::OnCreate() {
    if (Signal<>* onClick = FindClickEvent()) {
        onClick->Connect(*this, &ButtonOnClickSound::PlaySound);
    }
}

Signal<>* ButtonOnClickSound::FindClickEvent() const {
    // A Button is preferred; an IClickSource is used only when there is none.
    if (const Ref<Button> button = Object().Get<Button>()) {
        return &button->onClick;
    }
    if (const Ref<IClickSource> button = Object().Get<IClickSource>()) {
        return &button->ClickSignal();
    }
    return nullptr;
}

}  // namespace Tandwick
