/*
 * Plays one sound per call from a list, in order or shuffled, going through the whole list before
 * starting it again.
 */
#include "Game/Audio/MultipleAudioSource.h"

#include "Modules/Utility/Sequences.h"

namespace Tandwick {

REGISTER_COMPONENT(MultipleAudioSource);

void MultipleAudioSource::Init(std::vector<SoundTemplate> templates, SelectionMode selectionMode) {
    m_templates = std::move(templates);
    m_selectionMode = selectionMode;
}

void MultipleAudioSource::Play() {
    if (m_templates.empty()) {
        return;
    }
    // Refilled only when used up, so three templates give three different entries in three calls,
    // and the fourth call begins a new round.
    if (m_stillToPlay.empty()) {
        m_stillToPlay =
            m_selectionMode == SelectionMode::Random ? Shuffle(m_templates, RandomStream::Cosmetic) : m_templates;
    }
    PlaySoundTemplate(m_stillToPlay.front());
    m_stillToPlay.erase(m_stillToPlay.begin());
}

}  // namespace Tandwick
