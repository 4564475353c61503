/*
 * Sets the animator's "Offset" once, on creation, and needs an Animator on the same object.
 */
#include "Game/Scenes/Gameplay/GameplayElements/StartAnimationRandomOffset.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"

namespace Tandwick {

REGISTER_COMPONENT(StartAnimationRandomOffset);

void StartAnimationRandomOffset::OnCreate() {
    Object().Get<Animator>()->SetFloat("Offset", Random::Value(RandomStream::Cosmetic));
}

}  // namespace Tandwick
