#pragma once

#include "Platform/Orvane/Sheets/Avatar.h"
#include "Platform/Orvane/Sheets/OrvaneSheet.h"

namespace Tandwick::Orvane {

/// Shows another player, and makes or ends the friendship with them.
class SocialSheet final : public OrvaneSheet {
public:
    void Show(const Profile& other);
    void SetFriend(bool isFriend);

private:
    void Refresh();

    Ref<Avatar> m_avatar;
    Ref<SceneObject> m_isFriend;
    Ref<SceneObject> m_isStranger;

    std::string m_otherId;

    COMPONENT(SocialSheet, OrvaneSheet, (m_avatar, m_isFriend, m_isStranger), (SetFriend))
};

}  // namespace Tandwick::Orvane
