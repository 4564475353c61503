/*
 * Dresses the friends tab's character in a random skin from the pool; an empty pool leaves the
 * present skin on.
 */
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuHeaderFriends.h"

#include "Engine/Animation/Skeleton.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardMenuHeaderFriends);

void LeaderboardMenuHeaderFriends::Init() {
    if (m_friendSkinsPool.empty()) {
        return;
    }
    m_friendGlumphSprite->SetSkin(TakeRandom(m_friendSkinsPool, RandomStream::Cosmetic));
}

}  // namespace Tandwick
