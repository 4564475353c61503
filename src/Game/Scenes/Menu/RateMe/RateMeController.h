#pragma once

#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class FlowScaleAnimation;
class RateMeManager;

struct RateMeSettings : SceneSettings {};

/// Asks whether the player would like to rate the game, before the store's own dialog does.
class RateMeController final : public SceneController<RateMeController, RateMeSettings> {
public:
    static constexpr std::string_view kSceneName = "RateMeScene";

    void OnRateButtonPressed();
    void OnLaterButtonPressed();

private:
    void OnAwake() override;
    void OnStart() override;
    Task<> ReviewThenGoBack();
    void GoBack();

    Ref<FlowScaleAnimation> m_animationHelper;
    TaskHandle m_systemPopupTask;
    RateMeManager* m_rateMe = nullptr;

    COMPONENT(RateMeController, SceneController, (m_animationHelper), (OnRateButtonPressed, OnLaterButtonPressed))
};

}  // namespace Tandwick
