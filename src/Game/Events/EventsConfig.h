#pragma once

#include <string>
#include <vector>

#include "Engine/Calendar/DateTime.h"
#include "Engine/Data/Asset.h"
#include "Engine/Data/Fields.h"
#include "Engine/Graphics/Sprite.h"
#include "Game/GameProgress/Events/EventRankTypeId.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

struct LevelPack;

/// One event of the rotation.
struct EventConfig {
    /// The element that it features. Analytics and the mission pools know the event by it.
    std::string eventName;
    /// Its place in the rotation, from 1.
    int eventId = 0;
    TextId titleLocalizationIdentifier;
    TextId badgeTitleLocalizationIdentifier;
    TextId missionTitleLocalizationIdentifier;
    /// The name of the calendar's pack that lends it levels, tutorials and visuals.
    std::string packName;
    Asset<Sprite> eventIcon;

    /// Throws a DataError when the calendar has no such pack.
    const LevelPack& levelPack() const;

    RECORD(EventConfig, (eventName, eventId, titleLocalizationIdentifier, badgeTitleLocalizationIdentifier,
                         missionTitleLocalizationIdentifier, packName, eventIcon))
};

/// For each rank, the largest percentage of players who may be ahead of someone who has it.
struct RankThresholds {
    int BronzePercentThreshold = 100;
    int SilverPercentThreshold = 0;
    int GoldPercentThreshold = 0;
    int DiamondPercentThreshold = 0;

    RECORD(RankThresholds,
           (BronzePercentThreshold, SilverPercentThreshold, GoldPercentThreshold, DiamondPercentThreshold))
};

/// The pictures and names of one rank.
struct RankVisual {
    Asset<Sprite> BackgroundSlider;
    Asset<Sprite> ribbonRankSkin;
    Asset<Sprite> IconBackground;
    Asset<Sprite> Icon;
    TextId fullNameIdentifier;
    TextId shortNameIdentifier;

    RECORD(RankVisual,
           (BackgroundSlider, ribbonRankSkin, IconBackground, Icon, fullNameIdentifier, shortNameIdentifier))
};

/// The ribbon for a range of final places. Its text may show the place as {0}.
struct RankRibbonData {
    int minPlace = 0;
    int maxPlace = 0;
    TextId identifier;

    bool IsInPlace(int place) const { return minPlace <= place && place <= maxPlace; }

    RECORD(RankRibbonData, (minPlace, maxPlace, identifier))
};

/// The rotation of live events, and how their runs are scored and ranked.
class EventsConfig {
public:
    // Scores on the boards and the missions' goals are built on these, so the data must agree with them.
    static constexpr int kLevelsInRun = 4;
    static constexpr int kStarsInLevel = 10;
    static constexpr int kPointsForStar = 500;
    /// The last place that earns a ribbon.
    static constexpr int kRibbonPlaces = 100;

    /// Midnight on the first day of the rotation.
    DateTime StartDate() const;
    int eventDaysDuration() const { return m_eventDaysDuration; }
    int eventsInCycle() const { return static_cast<int>(m_events.size()); }
    int cycleDays() const { return eventsInCycle() * m_eventDaysDuration; }
    const std::vector<EventConfig>& eventsData() const { return m_events; }
    /// Null when no event has the id.
    const EventConfig* GetConfig(int eventId) const;
    Asset<Sprite> GetEventIcon(int eventId) const;

    int pointsForStar() const { return m_pointsForStar; }
    int numbersOfLevels() const { return m_numberOfLevelsInSequence; }
    bool resetTimeOnEventRestart() const { return m_resetTimeOnLevelRestart; }

    const std::string& leaderboardName() const { return m_eventLeaderboardName; }
    const std::string& leaderboardStats() const { return m_eventLeaderboardStatName; }
    const std::string& friendLeaderboardName() const { return m_eventFriendsLeaderboardName; }
    const std::string& friendLeaderboardStats() const { return m_eventFriendsLeaderboardStatName; }

    const RankThresholds& rankThresholds() const { return m_rankThresholds; }
    /// `percent` is the share of players who are ahead, so less is better.
    EventRankTypeId GetRankTypeId(float percent) const;
    const RankVisual& GetRankVisual(float percent) const { return GetRankVisual(GetRankTypeId(percent)); }
    /// No rank looks like Bronze.
    const RankVisual& GetRankVisual(EventRankTypeId typeId) const;
    /// Null for a place without a ribbon.
    const RankRibbonData* GetRankRibbonData(int place) const;

    void Validate() const;

private:
    void ValidateEvents() const;
    void ValidateRanks() const;

    /// "dd.MM.yyyy"
    std::string m_eventStartDate;
    int m_eventDaysDuration = 0;
    int m_pointsForStar = 0;
    int m_numberOfLevelsInSequence = 0;
    std::string m_eventLeaderboardName;
    std::string m_eventLeaderboardStatName;
    std::string m_eventFriendsLeaderboardName;
    std::string m_eventFriendsLeaderboardStatName;
    bool m_resetTimeOnLevelRestart = true;
    RankThresholds m_rankThresholds;
    std::vector<EventConfig> m_events;
    /// From Bronze to Diamond.
    std::vector<RankVisual> m_rankVisuals;
    std::vector<RankRibbonData> m_rankRibbonData;

    RECORD(EventsConfig,
           (m_eventStartDate, m_eventDaysDuration, m_pointsForStar, m_numberOfLevelsInSequence, m_eventLeaderboardName,
            m_eventLeaderboardStatName, m_eventFriendsLeaderboardName, m_eventFriendsLeaderboardStatName,
            m_resetTimeOnLevelRestart, m_rankThresholds, m_events, m_rankVisuals, m_rankRibbonData))
};

}  // namespace Tandwick
