#pragma once

#include <string>

#include "Game/Scenes/Menu/ResultScreen/ResultStandingWidget.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

class ILeaderboard;
class LocalizedTextWithArguments;

/// The score card's line with the player's percentile on today's board, after a play of today's level.
class LevelGlobalStatsResultScreen final : public ResultStandingWidget {
public:
    /// Once per widget, and only for today's level.
    void CheckPositionInLeaderboards(const LevelDescription& level);
    bool SomeErrorHappened() override;
    bool UpdateTextIfReady();

    void Load(const LevelDescription& level) override { CheckPositionInLeaderboards(level); }
    bool IsReady() override { return UpdateTextIfReady(); }

private:
    void OnEnable() override;
    void LogState() const;

    Ref<LocalizedTextWithArguments> m_message;
    std::string m_outlineMaterial;
    int m_percentageFontSize = 52;
    TextId m_stringIdentifier;
    /// A board of the platform's set, which outlives the screen; none until the widget follows one.
    ILeaderboard* m_currentLeaderboard = nullptr;

    COMPONENT(LevelGlobalStatsResultScreen, ResultStandingWidget,
              (m_message, m_outlineMaterial, m_percentageFontSize, m_stringIdentifier))
};

}  // namespace Tandwick
