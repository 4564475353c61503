#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Skeleton;

/// The first row of the friends tab: Glumph among friends, in an outfit picked at random.
class LeaderboardMenuHeaderFriends final : public Component {
public:
    void Init();

private:
    Ref<Skeleton> m_friendGlumphSprite;
    std::vector<std::string> m_friendSkinsPool;

    COMPONENT(LeaderboardMenuHeaderFriends, Component, (m_friendGlumphSprite, m_friendSkinsPool))
};

}  // namespace Tandwick
