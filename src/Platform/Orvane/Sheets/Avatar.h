#pragma once

#include "Engine/Text/Text.h"
#include "Platform/Orvane/Records.h"

namespace Tandwick::Orvane {

/// Shows a player: their handle, and its first letter on a disc whose colour stays theirs through any renaming.
class Avatar final : public Component {
public:
    void Show(const Profile& profile);

private:
    Ref<Graphic> m_disc;
    Ref<Text> m_initial;
    Ref<Text> m_handle;
    std::vector<Color> m_colors;

    COMPONENT(Avatar, Component, (m_disc, m_initial, m_handle, m_colors))
};

}  // namespace Tandwick::Orvane
