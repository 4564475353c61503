/*
 * Reacts to a star's collection by moving the picture to the level's effects container, firing its
 * animator trigger and playing a sound shared through that container. The star's signal is heard
 * only while this component is enabled.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Star/StarAnimations.h"

#include "Engine/Animation/Animator.h"
#include "Game/Audio/MultipleAudioSource.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Star/Star.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(StarAnimations);

constexpr std::string_view kSharedSoundName = "OnStarCollectedAudio";

}  // namespace

void StarAnimations::OnEnable() {
    if (m_star) {
        WhileEnabled().Keep(m_star->onStarCollected.Connect([this] { PlayCollected(); }));
    }
}

void StarAnimations::PlayCollected() {
    SceneObject& effects = Object().GetInParents<LevelInfo>()->effectsContainer();
    // Star destroys its object right after the signal, so the picture has to leave it first.
    Object().SetParentKeepingWorld(effects);
    m_animator->SetTrigger("OnStarCollected");
    SharedSound(effects).Play();
}

MultipleAudioSource& StarAnimations::SharedSound(SceneObject& effectsContainer) const {
    if (const Ref<SceneObject> existing = effectsContainer.Find(kSharedSoundName)) {
        return *existing->Get<MultipleAudioSource>();
    }
    auto& sound = SceneObject::Create(std::string(kSharedSoundName), effectsContainer).Add<MultipleAudioSource>();
    // The templates come from the first star collected, and later stars reuse them.
    sound.Init(m_starCollectedAudioTemplates, MultipleAudioSource::SelectionMode::Sequence);
    return sound;
}

}  // namespace Tandwick
