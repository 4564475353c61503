#pragma once

#include "Engine/Text/Text.h"
#include "Game/Notifications/PendingNotificationsPrompt.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/NotificationsPrompt/NotificationsPromptAnimationHelper.h"

namespace Tandwick {

/// Why the prompt is shown, and where it leads.
struct NotificationsPromptSettings : SceneSettings {
    NotificationsPromptType promptType = NotificationsPromptType::StreakIncrease;
    std::optional<MainMenuSettings> mainMenuSettings;
};

/// The screen that offers reminders. Only a yes leads on to the platform's own question.
class NotificationsPromptController final
    : public SceneController<NotificationsPromptController, NotificationsPromptSettings> {
public:
    static constexpr std::string_view kSceneName = "NotificationsPromptScene";

    void OnAllowNotificationsPressed();
    void OnDenyNotificationsPressed() { GoBack(); }
    void GoBack();

private:
    /// The part of the screen that belongs to one type of prompt.
    struct PromptInfo {
        NotificationsPromptType type = NotificationsPromptType::StreakIncrease;
        Ref<SceneObject> visualsContainer;

        RECORD(PromptInfo, (type, visualsContainer))
    };

    void OnStart() override;

    std::vector<PromptInfo> m_prompts;
    Ref<Text> m_streakText;
    Ref<NotificationsPromptAnimationHelper> m_animationHelper;

    bool m_isLeaving = false;

    COMPONENT(NotificationsPromptController, SceneController, (m_prompts, m_streakText, m_animationHelper),
              (OnAllowNotificationsPressed, OnDenyNotificationsPressed, GoBack))
};

}  // namespace Tandwick
