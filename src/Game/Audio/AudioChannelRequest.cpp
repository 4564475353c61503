/*
 * Keeps at most one request with a channel, replacing it when the mode changes and withdrawing it
 * for None.
 */
#include "Game/Audio/AudioChannelRequest.h"

namespace Tandwick {

void AudioChannelRequest::SetMode(Mode mode) {
    if (mode != m_mode) {
        m_mode = mode;
        Request(mode);
    }
}

void AudioChannelRequest::Request(Mode mode) {
    if (mode == m_requestedMode) {
        return;
    }
    if (m_channel) {
        // The old request goes back to the channel that took it, before FindChannel is asked
        // again.
        m_channel->RemoveRequest(m_requestedMode);
    }
    m_requestedMode = mode;
    m_channel = mode == Mode::None ? nullptr : FindChannel();
    if (m_channel) {
        m_channel->AddRequest(mode);
    }
}

}  // namespace Tandwick
