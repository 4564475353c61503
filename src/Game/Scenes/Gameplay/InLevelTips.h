#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class FreeHintsLogic;
class GameProgress;
class GameSceneController;
class PlayerProgress;
class SimpleAlphaContainer;
struct GameSceneSettings;

/// Shows at most one tip after the intro. Showing one narrows what the later tries of the level may show.
class InLevelTips final : public Component {
public:
    /// The tips that the player has acted on are kept in `player`; the free hints say whether this try pushes the
    /// player to use one.
    void OnIntroFinished(PlayerProgress& player, const FreeHintsLogic& freeHints);
    /// Takes away the tips that point at the zoom button.
    void OnZoomLevelButtonPressed(GameProgress& progress);

private:
    void OnLateUpdate() override;

    GameSceneSettings& settings() const;
    void DropTipsThatDoNotApply();
    // Each says whether its tip was shown.
    bool ShowAllStarsResetHint();
    bool ShowFreeHintTooltip(GameProgress& progress, const FreeHintsLogic& freeHints);
    bool ShowZoomLevelHint(const GameProgress& progress);
    bool ShowScrollUsageHint(const GameProgress& progress);
    Task<> ShowBriefly(Ref<SimpleAlphaContainer> box);

    Ref<GameSceneController> m_gameSceneController;
    Ref<SimpleAlphaContainer> m_allStarsResetHint;
    Ref<SimpleAlphaContainer> m_freeHintHint;
    Ref<SimpleAlphaContainer> m_zoomLevelHint;
    Ref<SimpleAlphaContainer> m_scrollUsageHint;
    /// Practice levels that show no tips, counted from 1.
    std::vector<int> m_practiceLevelsNoHints;
    /// Keeps which tips the player has acted on; there once a tip may be shown.
    PlayerProgress* m_player = nullptr;

    COMPONENT(InLevelTips, Component,
              (m_gameSceneController, m_allStarsResetHint, m_freeHintHint, m_zoomLevelHint, m_scrollUsageHint,
               m_practiceLevelsNoHints))
};

}  // namespace Tandwick
