/*
 * Gives each shard's body a random push when the object is enabled, by shifting its previous
 * position rather than its current one.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Candy/CandyShards.h"

#include "Engine/Core/Random.h"
#include "Game/Scenes/Gameplay/ConstraintSystem/MaterialPointAttached.h"

namespace Tandwick {

REGISTER_COMPONENT(CandyShards);

void CandyShards::OnEnable() {
    for (const Ref<MaterialPointAttached>& shard : Object().GetAllInChildren<MaterialPointAttached>()) {
        // Taking 0.1 from the old x adds 0.1 a step to the rightward motion.
        shard->Point().oldPosition.x -=
            Random::Range(m_horizontalSpeedRange.x, m_horizontalSpeedRange.y, RandomStream::Cosmetic);
        shard->Point().oldPosition.y -=
            Random::Range(m_verticalSpeedRange.x, m_verticalSpeedRange.y, RandomStream::Cosmetic);
    }
}

}  // namespace Tandwick
