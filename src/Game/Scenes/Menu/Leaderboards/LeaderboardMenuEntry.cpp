/*
 * Fills the parts that board rows share: the place and handle, the fade on long names and the
 * podium highlight. Derived rows call the base Init and then add their own fields. IsOnPodium
 * decides both the fade and the highlight, so a row gets one or the other.
 */
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuEntry.h"

#include <fmt/format.h>

#include "Engine/Scene/RectTransform.h"
#include "Engine/Text/Text.h"
#include "Modules/ProceduralPolygons/ProceduralPolygon.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardMenuEntry);
REGISTER_COMPONENT(FriendEntry);

namespace {

constexpr int kPodiumPlaces = 3;

bool IsOnPodium(int rank) {
    return rank >= 1 && rank <= kPodiumPlaces;
}

}  // namespace

RectTransform& LeaderboardMenuEntry::markerCenter() const {
    // Rows without a marker of their own fall back to their whole rect.
    return m_markerCenter ? *m_markerCenter : Object().RequireRect();
}

std::string LeaderboardMenuEntry::NameAndPlace(const LeaderboardEntry& entry) {
    if (entry.rank <= 0) {
        return entry.playerHandle;
    }
    return fmt::format("{}. {}", entry.rank, entry.playerHandle);
}

void LeaderboardMenuEntry::Init(const LeaderboardEntry& entry) {
    m_nameAndPlace->SetText(NameAndPlace(entry));
    if (m_nameFader) {
        m_nameFader->SetActive(!IsOnPodium(entry.rank));
    }
}

RectTransform& FriendEntry::markerCenter() const {
    return m_markerCenter ? *m_markerCenter : Object().RequireRect();
}

void FriendEntry::Init(const std::string& name) {
    m_name->SetText(name);
}

void ShowPodiumHighlight(ProceduralPolygon* background, int rank, float alphaStep) {
    if (!background) {
        return;
    }
    background->SetEnabled(IsOnPodium(rank));
    if (!IsOnPodium(rank)) {
        return;
    }
    BodySettings body = background->GetBodySettings();
    // With a step of 0.3, places 1, 2 and 3 get alphas of 1.0, 0.7 and 0.4.
    body.color.a = 1.0f - alphaStep * static_cast<float>(rank - 1);
    background->SetBodySettings(body);
}

}  // namespace Tandwick
