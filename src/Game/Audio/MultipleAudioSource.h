#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Audio/IAudioManager.h"

namespace Tandwick {

/// Plays another of its sounds each time, and uses them all before it repeats one.
class MultipleAudioSource final : public Component {
public:
    enum class SelectionMode { Random, Sequence };
    BOOST_DESCRIBE_NESTED_ENUM(SelectionMode, Random, Sequence)

    void Init(std::vector<SoundTemplate> templates, SelectionMode selectionMode);
    void Play();

private:
    std::vector<SoundTemplate> m_templates;
    SelectionMode m_selectionMode = SelectionMode::Random;

    std::vector<SoundTemplate> m_stillToPlay;

    COMPONENT(MultipleAudioSource, Component, (m_templates, m_selectionMode), (Play))
};

}  // namespace Tandwick
