#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Orvane/Leaderboards/Leaderboard.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class RectTransform;
class Text;

/// One row of a board: place, raw score and handle.
class OrvaneLeaderboardTableRow final : public Component {
public:
    void Init(const LeaderboardEntry& entry);

private:
    Ref<Text> m_position;
    Ref<Text> m_score;
    Ref<Text> m_playerName;

    COMPONENT(OrvaneLeaderboardTableRow, Component, (m_position, m_score, m_playerName))
};

/// Loads a board and lists its rows as the platform gave them, undecoded.
class OrvaneLeaderboardTable final : public Component {
public:
    /// Clears the rows, and loads the board afresh.
    void Init(ILeaderboard& leaderboard, bool loadPrevious);

private:
    Task<> InitLoad(ILeaderboard& leaderboard, bool loadPrevious);
    void InitWithData(const ILeaderboard::Info& info);
    void ShowOnly(const Ref<SceneObject>& part);

    Ref<RectTransform> m_entriesContainer;
    Template<OrvaneLeaderboardTableRow> m_rowTemplate;
    Ref<Text> m_myPlace;
    Ref<Text> m_totalPlayersCount;
    Ref<SceneObject> m_entriesParent;
    Ref<SceneObject> m_noEntriesParent;
    Ref<SceneObject> m_loadingParent;
    Ref<SceneObject> m_errorParent;
    TaskHandle m_loading;

    COMPONENT(OrvaneLeaderboardTable, Component,
              (m_entriesContainer, m_rowTemplate, m_myPlace, m_totalPlayersCount, m_entriesParent, m_noEntriesParent,
               m_loadingParent, m_errorParent))
};

struct OrvaneLeaderboardDebugSceneSettings : SceneSettings {
    /// Today's completed board when none is given.
    ILeaderboard* leaderboard = nullptr;
    bool loadPrevious = false;
};

/// Shows one of the game's boards as a plain table.
class OrvaneLeaderboardDebugSceneController final
    : public SceneController<OrvaneLeaderboardDebugSceneController, OrvaneLeaderboardDebugSceneSettings> {
public:
    static constexpr std::string_view kSceneName = "Debug/OrvaneLeaderboardDebugSceneScene";
    static constexpr bool kIsStartUp = true;

    void OnBackPressed();

private:
    void OnStart() override;

    Ref<OrvaneLeaderboardTable> m_table;
    /// Shows the board's name, and which period is listed.
    Ref<Text> m_title;

    COMPONENT(OrvaneLeaderboardDebugSceneController, SceneController, (m_table, m_title), (OnBackPressed))
};

}  // namespace Tandwick
