#include "Platform/Orvane/Sheets/SocialSheet.h"

#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"

namespace Tandwick::Orvane {

REGISTER_COMPONENT(SocialSheet);

void SocialSheet::Show(const Profile& other) {
    m_otherId = other.playerId;
    m_avatar->Show(other);
    Refresh();
}

void SocialSheet::SetFriend(bool isFriend) {
    EmbeddedPlatform& platform = EmbeddedPlatform::Get();
    platform.SetFriend(platform.playerId(), m_otherId, isFriend);
    Refresh();
}

void SocialSheet::Refresh() {
    EmbeddedPlatform& platform = EmbeddedPlatform::Get();
    const bool isFriend = platform.profiles().AreFriends(platform.playerId(), m_otherId);
    m_isFriend->SetActive(isFriend);
    m_isStranger->SetActive(!isFriend);
}

}  // namespace Tandwick::Orvane
