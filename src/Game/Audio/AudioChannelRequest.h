#pragma once

#include "Game/Audio/AudioChannel.h"

namespace Tandwick {

/// Asks a channel for a mode while it is enabled.
class AudioChannelRequest : public Component {
public:
    using Mode = AudioMode;

protected:
    /// A new mode is asked for at once, even while the component is disabled.
    void SetMode(Mode mode);

private:
    /// Null until start-up has made it.
    virtual AudioChannel* FindChannel() const = 0;

    void OnEnable() override { Request(m_mode); }
    void OnDisable() override { Request(Mode::None); }
    void OnDestroy() override { Request(Mode::None); }
    void Request(Mode mode);

    Mode m_mode = Mode::Menu;

    Mode m_requestedMode = Mode::None;
    /// Where that request went, if anywhere.
    Ref<AudioChannel> m_channel;

    COMPONENT(AudioChannelRequest, Component, (m_mode))
};

}  // namespace Tandwick
