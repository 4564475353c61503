#pragma once

#include "Engine/Scene/Component.h"
#include "Game/API/LeaderboardEntry.h"

namespace Tandwick {

class ProceduralPolygon;
class RectTransform;
class Text;

/// The base of every board row: the place and the handle, and the score for rows that show one. A handle is shown as
/// plain text, never as markup.
class LeaderboardMenuEntry : public Component {
public:
    /// The rect whose centre says where the row is, for pinning the player's own row.
    RectTransform& markerCenter() const;

    virtual void Init(const LeaderboardEntry& entry);

    /// "4. Handle", or the handle alone for a row without a place.
    static std::string NameAndPlace(const LeaderboardEntry& entry);

protected:
    Ref<Text> m_score;

private:
    Ref<Text> m_nameAndPlace;
    Ref<RectTransform> m_markerCenter;
    /// Fades the end of a long name, on every row but the podium's, whose highlight has its own.
    Ref<SceneObject> m_nameFader;

    COMPONENT(LeaderboardMenuEntry, Component, (m_nameAndPlace, m_score, m_markerCenter, m_nameFader))
};

/// The row of a friend who has no score today.
class FriendEntry final : public Component {
public:
    RectTransform& markerCenter() const;
    void Init(const std::string& name);

private:
    Ref<Text> m_name;
    Ref<RectTransform> m_markerCenter;

    COMPONENT(FriendEntry, Component, (m_name, m_markerCenter))
};

/// Draws a row's highlight for the first three places only, each fainter than the one above it. The fill keeps the rest
/// of its look, which its styles give it.
void ShowPodiumHighlight(ProceduralPolygon* background, int rank, float alphaStep);

}  // namespace Tandwick
