/*
 * Keeps the list of requested modes and switches between the tracks' sources accordingly. Adding
 * or removing a request only edits the list and starts a delayed selection, which does the
 * stopping and playing. Clips arrive separately through Follow and go to a mode's source whether
 * or not it is current.
 */
#include "Game/Audio/AudioChannel.h"

namespace Tandwick {

void AudioChannel::AddRequest(AudioMode mode) {
    m_modes.push_back(mode);
    m_selecting = Run(SelectAfterDelay());
}

void AudioChannel::RemoveRequest(AudioMode mode) {
    // Erases a single entry, so a mode that two screens asked for stays requested until both
    // withdraw it.
    if (const auto request = std::ranges::find(m_modes, mode); request != m_modes.end()) {
        m_modes.erase(request);
    }
    m_selecting = Run(SelectAfterDelay());
}

void AudioChannel::Follow(AudioMode mode, IMonthlyContext::IResource<Asset<AudioClip>>& clip, OnSameClip onSameClip) {
    clip.onResourceUpdated.Connect(*this,
                                   [=, this](const Asset<AudioClip>& updated) { SetClip(mode, updated, onSameClip); });
    SetClip(mode, clip.cachedResource(), onSameClip);
}

void AudioChannel::SetClip(AudioMode mode, Asset<AudioClip> clip, OnSameClip onSameClip) {
    const Ref<AudioSource> player = PlayerOf(mode);
    if (!player) {
        return;
    }
    player->SetClip(std::move(clip));
    // A source that is not current gets its clip silently and plays once its mode is selected.
    if (player == m_current && (onSameClip == OnSameClip::Restart || !player->IsPlaying())) {
        player->Play();
    }
}

Task<> AudioChannel::SelectAfterDelay() {
    co_await Seconds(m_changeDelay);
    // The list is read after the wait, so it holds the latest requests. Of Menu and Game, Game
    // wins because it is declared earlier; the empty case is split off because min needs at least
    // one element.
    const Ref<AudioSource> selected = PlayerOf(m_modes.empty() ? AudioMode::None : std::ranges::min(m_modes));
    if (m_current && m_current != selected) {
        m_current->Stop();
    }
    m_current = selected;
    if (m_current && !m_current->IsPlaying()) {
        m_current->Play();
    }
}

Ref<AudioSource> AudioChannel::PlayerOf(AudioMode mode) const {
    const auto track = std::ranges::find(m_tracks, mode, &Track::mode);
    return track == m_tracks.end() ? nullptr : track->player;
}

}  // namespace Tandwick
