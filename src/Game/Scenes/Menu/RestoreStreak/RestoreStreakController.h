#pragma once

#include <functional>

#include "Engine/Text/Text.h"
#include "Game/Scenes/Menu/Widgets/FlowScaleAnimation.h"
#include "Modules/Localization/LocalizedTextWithArguments.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class Analytics;
class PlayerProgress;
struct LevelPackRegistry;
struct StreakRepair;

/// The offer to restore a streak needs no settings.
struct RestoreStreakSettings : SceneSettings {};

/// Offers to mend a broken streak with shields, and asks once more before letting the player lose it.
class RestoreStreakController final : public SceneController<RestoreStreakController, RestoreStreakSettings> {
public:
    static constexpr std::string_view kSceneName = "RestoreStreakScene";

    void OnRestoreStreakPressed();
    void OnLoseStreakPressed();
    void OnCancelConfirmationYesPressed();
    void OnCancelConfirmationNoPressed();

private:
    void OnAwake() override;
    void OnStart() override;

    void Describe(const StreakRepair& repair);
    void ShowOffer(bool isOffer);
    /// Queues the next scene with `leave`, and holds it back until the page on show has disappeared.
    void ApplyTransition(const std::function<void()>& leave);

    Ref<SceneObject> m_mainScreenContainer;
    Ref<SceneObject> m_cancelScreenContainer;
    Ref<LocalizedTextWithArguments> m_missedDaysDescription;
    Ref<LocalizedTextWithArguments> m_keepStreakButtonText;
    TextId m_mainMessageSingular;
    TextId m_mainMessagePlural;
    Ref<SceneObject> m_medalStreakParent;
    Ref<SceneObject> m_dailyStreakParent;
    Ref<Text> m_medalStreakText;
    Ref<Text> m_dailyStreakText;
    Ref<FlowScaleAnimation> m_mainScreenAnimationHelper;
    Ref<FlowScaleAnimation> m_cancelScreenAnimationHelper;

    PlayerProgress* m_player = nullptr;
    const LevelPackRegistry* m_registry = nullptr;
    Ref<Analytics> m_analytics;

    COMPONENT(RestoreStreakController, SceneController,
              (m_mainScreenContainer, m_cancelScreenContainer, m_missedDaysDescription, m_keepStreakButtonText,
               m_mainMessageSingular, m_mainMessagePlural, m_medalStreakParent, m_dailyStreakParent, m_medalStreakText,
               m_dailyStreakText, m_mainScreenAnimationHelper, m_cancelScreenAnimationHelper),
              (OnRestoreStreakPressed, OnLoseStreakPressed, OnCancelConfirmationYesPressed,
               OnCancelConfirmationNoPressed))
};

}  // namespace Tandwick
