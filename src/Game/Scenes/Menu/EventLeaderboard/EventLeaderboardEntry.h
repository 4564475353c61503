#pragma once

#include "Engine/Scene/Component.h"
#include "Game/API/LeaderboardEntry.h"

namespace Tandwick {

class ProceduralPolygon;
class TextElement;

/// One row of an event's board: place and handle, points, time and stars. The top three are tinted, fading by place.
class EventLeaderboardEntry final : public Component {
public:
    /// The score is decoded by the event's points for a star.
    void Init(const LeaderboardEntry& entry, int pointsForStar, bool ignoreTopRank);
    void Init(const LeaderboardEntry& entry, int pointsForStar);

    /// The point of the row that the pinned copies of the player's row are compared by.
    Ref<SceneObject> markerCenter() const { return m_markerCenter; }

private:
    /// Handles are shown as they are typed, never as markup.
    Ref<TextElement> m_nameAndPlace;
    Ref<TextElement> m_score;
    Ref<TextElement> m_time;
    Ref<TextElement> m_starsCount;
    /// The podium behind the top three.
    Ref<ProceduralPolygon> m_background;
    Ref<SceneObject> m_nameFader;
    Ref<SceneObject> m_markerCenter;
    float m_backgroundAlphaStep = 0.3f;
    bool m_forceEnableNameFader = false;
    bool m_ignoreTopRank = false;

    COMPONENT(EventLeaderboardEntry, Component,
              (m_nameAndPlace, m_score, m_time, m_starsCount, m_background, m_nameFader, m_markerCenter,
               m_backgroundAlphaStep, m_forceEnableNameFader, m_ignoreTopRank))
};

}  // namespace Tandwick
