#include "Platform/Orvane/Sheets/ProfileRow.h"

#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"
#include "Platform/Orvane/Sheets/ProfileSheet.h"

namespace Tandwick::Orvane {

REGISTER_COMPONENT(ProfileRow);

void ProfileRow::Show(const Profile& profile) {
    m_playerId = profile.playerId;
    m_avatar->Show(profile);
    Refresh();
}

void ProfileRow::Play() {
    EmbeddedPlatform::Get().SwitchPlayer(m_playerId);
}

void ProfileRow::Rename() {
    Object().GetInParents<ProfileSheet>()->BeginRename();
}

void ProfileRow::ToggleFriend() {
    EmbeddedPlatform& platform = EmbeddedPlatform::Get();
    platform.SetFriend(platform.playerId(), m_playerId, !m_isFriend->IsActive());
    Refresh();
}

void ProfileRow::Refresh() {
    EmbeddedPlatform& platform = EmbeddedPlatform::Get();
    const bool isOwn = m_playerId == platform.playerId();
    const bool isFriend = platform.profiles().AreFriends(platform.playerId(), m_playerId);
    m_own->SetActive(isOwn);
    m_other->SetActive(!isOwn);
    m_isFriend->SetActive(isFriend);
    m_canBefriend->SetActive(!isFriend && !platform.playerId().empty());
}

}  // namespace Tandwick::Orvane
