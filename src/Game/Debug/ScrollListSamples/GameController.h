#pragma once

#include <array>
#include <string_view>

#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class AScreen;

/// Switches a demonstration scene between its heads-up screen and its list.
class GameController final : public SceneController<GameController, SceneSettings> {
public:
    /// The other samples are opened by their own names.
    static constexpr std::string_view kSceneName = "Debug/ScrollListLeaderboard";
    /// The names of the samples, each a scene of its own.
    static constexpr std::array<std::string_view, 3> kSamples{"Leaderboard", "Shop", "Stages"};

    static void OpenSample(std::string_view sample);

    void OpenScreen();
    void CloseScreen();
    void BackToGame();

private:
    void OnStart() override;

    Ref<AScreen> m_screen;
    Ref<AScreen> m_mainHUD;

    COMPONENT(GameController, SceneController, (m_screen, m_mainHUD), (BackToGame))
};

}  // namespace Tandwick
