#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Scene/Template.h"
#include "Engine/Tasks/Scope.h"
#include "Game/Levels/LevelDescription.h"
#include "Game/Orvane/Leaderboards/LeaderboardStanding.h"
#include "Game/Scenes/Menu/Leaderboards/LeaderboardMenuContentBase.h"

namespace Tandwick {

class ILeaderboard;
class LeaderboardMenuEntry;
class LevelPackRegistry;
class LocalizedTextWithArguments;
class OrvaneLeaderboards;
class PlayerProgress;

/// A tab that shows one board with its standing: a header, the rows after a plausibility filter, the player's own
/// row listed in place and pinned to the edge while it is out of view, and the percentile under the list. While the
/// board loads, the player's own score is pinned at the bottom if they have one. The debug pages may replace the
/// trusted clock while a tab is open, so each step of a fill is handed the time that it reads.
class LeaderboardMenuContentStanding : public LeaderboardMenuContentBase {
public:
    void DisableVisuals() override;
    void Show(LeaderboardMenuContentManager& content, LeaderboardEventParams* eventParams, bool scrollToSelf) override;

    /// "<b>42%</b>", the argument of the percentile under the list.
    static std::string FormatPercentile(int percentage);

protected:
    /// Gives every template and the running list the same start.
    static float HeightOf(const SceneObject& templateRoot);

    void OnCreate() override;
    LevelDescription TodayLevel(DateTime now) const;

    PlayerProgress* m_player = nullptr;
    const LevelPackRegistry* m_registry = nullptr;
    OrvaneLeaderboards* m_boards = nullptr;

    Ref<SceneObject> m_bottomPanelContainer;
    Ref<LocalizedTextWithArguments> m_bottomPanelText;
    Template<LeaderboardMenuEntry> m_entrySelfTemplate;
    Template<LeaderboardMenuEntry> m_entryOthersTemplate;
    Ref<LeaderboardMenuEntry> m_selfEntryTop;
    Ref<LeaderboardMenuEntry> m_selfEntryBottom;

private:
    virtual ILeaderboard& Board() const = 0;
    /// The player's raw score before the board tells it; none when they have nothing to show yet.
    virtual std::optional<std::int64_t> ProvisionalScore(DateTime now) const = 0;
    virtual void SetUpSharing(LeaderboardMenuContentManager& content, DateTime now) = 0;
    /// Adds the rows above the board's and gives their height.
    virtual float CreateHeader(SceneObject& container, DateTime now) = 0;
    virtual LeaderboardStanding Filter(const LeaderboardStanding& info, DateTime now) const = 0;
    virtual bool ShowsPercentile(const LeaderboardStanding& info) const;
    virtual void InitRow(LeaderboardMenuEntry& row, const LeaderboardEntry& entry, int index) const;
    /// The board has loaded and the list is about to be filled.
    virtual void OnBoardLoaded() {}

    Task<> Fill(Ref<LeaderboardMenuContentManager> content);
    void ShowBottomRow(const LeaderboardEntry& entry);
    void FillList(LeaderboardMenuContentManager& content, const LeaderboardStanding& info, float headerHeight,
                  DateTime now);

    TaskHandle m_filling;

    COMPONENT(LeaderboardMenuContentStanding, LeaderboardMenuContentBase,
              (m_bottomPanelContainer, m_bottomPanelText, m_entrySelfTemplate, m_entryOthersTemplate, m_selfEntryTop,
               m_selfEntryBottom))
};

}  // namespace Tandwick
