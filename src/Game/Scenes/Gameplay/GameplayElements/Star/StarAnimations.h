#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Audio/IAudioManager.h"

namespace Tandwick {

class Animator;
class MultipleAudioSource;
class Star;

/// A star's picture. It outlives the collected star to play its flourish, with the level's next note.
class StarAnimations final : public Component {
public:
    /// For the last event of the clip.
    void OnStarCollectedAnimationFinished() { Object().Destroy(); }

private:
    void OnEnable() override;

    void PlayCollected();
    /// The player that all stars of the level share, made by the first one that is collected.
    MultipleAudioSource& SharedSound(SceneObject& effectsContainer) const;

    Ref<Animator> m_animator;
    Ref<Star> m_star;
    std::vector<SoundTemplate> m_starCollectedAudioTemplates;

    COMPONENT(StarAnimations, Component, (m_animator, m_star, m_starCollectedAudioTemplates),
              (OnStarCollectedAnimationFinished))
};

}  // namespace Tandwick
