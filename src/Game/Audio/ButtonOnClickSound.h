#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Audio/IAudioManager.h"

namespace Tandwick {

/// Gives the button on its object a click.
class ButtonOnClickSound final : public Component {
public:
    /// Whether there is a button.
    bool IsContextValid() const { return FindClickEvent() != nullptr; }
    void Validate() const override;

private:
    void OnCreate() override;
    Signal<>* FindClickEvent() const;
    void PlaySound() { PlaySoundTemplate(m_sound); }

    SoundTemplate m_sound{"Ui/Click"};

    COMPONENT(ButtonOnClickSound, Component, (m_sound))
};

}  // namespace Tandwick
