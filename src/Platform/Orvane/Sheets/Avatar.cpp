#include "Platform/Orvane/Sheets/Avatar.h"

#include <numeric>

namespace Tandwick::Orvane {
namespace {

std::string FirstCharacter(const std::string& utf8) {
    std::size_t length = 1;
    while (length < utf8.size() && (utf8[length] & 0xC0) == 0x80) {
        ++length;
    }
    return utf8.substr(0, length);
}

}  // namespace

REGISTER_COMPONENT(Avatar);

void Avatar::Show(const Profile& profile) {
    const std::size_t idSum = std::accumulate(profile.playerId.begin(), profile.playerId.end(), std::size_t{0});
    m_disc->color = m_colors[idSum % m_colors.size()];
    m_initial->text = FirstCharacter(profile.handle);
    m_handle->text = profile.handle;
}

}  // namespace Tandwick::Orvane
