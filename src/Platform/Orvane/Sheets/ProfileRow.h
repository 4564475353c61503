#pragma once

#include "Platform/Orvane/Sheets/Avatar.h"

namespace Tandwick::Orvane {

/// One profile of this machine on the profile sheet.
class ProfileRow final : public Component {
public:
    void Show(const Profile& profile);

    void Play();
    void Rename();
    void ToggleFriend();

private:
    void Refresh();

    Ref<Avatar> m_avatar;
    /// What shows on the current player's row, and on any other.
    Ref<SceneObject> m_own;
    Ref<SceneObject> m_other;
    Ref<SceneObject> m_isFriend;
    Ref<SceneObject> m_canBefriend;

    std::string m_playerId;

    COMPONENT(ProfileRow, Component, (m_avatar, m_own, m_other, m_isFriend, m_canBefriend),
              (Play, Rename, ToggleFriend))
};

}  // namespace Tandwick::Orvane
