#pragma once

#include <string>

#include "Game/Scenes/Menu/ResultScreen/ResultStandingWidget.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

class Image;
class LocalizedTextWithArguments;

/// The score card's line with the player's place in their league this week.
class LeagueStandingResultWidget final : public ResultStandingWidget {
public:
    void Load(const LevelDescription& level) override;
    bool IsReady() override;
    bool SomeErrorHappened() override;
    void UpdateView() override;

private:
    Ref<LocalizedTextWithArguments> m_message;
    Ref<Image> m_leagueIcon;
    TextId m_rankedIdentifier;
    TextId m_unrankedIdentifier;
    std::string m_outlineMaterial;
    int m_percentageFontSize = 52;
    bool m_started = false;

    COMPONENT(LeagueStandingResultWidget, ResultStandingWidget,
              (m_message, m_leagueIcon, m_rankedIdentifier, m_unrankedIdentifier, m_outlineMaterial,
               m_percentageFontSize))
};

/// The score card's line with the player's place among friends today, or a word about friends for one who has none.
class FriendsStandingResultWidget final : public ResultStandingWidget {
public:
    void Load(const LevelDescription& level) override;
    bool IsReady() override;
    bool SomeErrorHappened() override;
    void UpdateView() override;

private:
    Ref<LocalizedTextWithArguments> m_message;
    TextId m_placeIdentifier;
    TextId m_noFriendsIdentifier;
    std::string m_outlineMaterial;
    int m_fontSize = 52;
    bool m_started = false;

    COMPONENT(FriendsStandingResultWidget, ResultStandingWidget,
              (m_message, m_placeIdentifier, m_noFriendsIdentifier, m_outlineMaterial, m_fontSize))
};

}  // namespace Tandwick
