#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scenes/Gameplay/Notifications/DisplayTimer.h"
#include "Game/Scenes/Gameplay/Notifications/IGameNotification.h"

namespace Tandwick {

class CanvasGroup;
class FeedbackPlayer;
class Image;
class LiveEventsManager;
class TextElement;

/// The quest item just picked up and how many the run holds. Another pick-up while it shows counts on and keeps it up.
class QuestItemCollectedNotification final : public Component, public IGameNotification {
public:
    GameplayNotificationType Type() const override { return GameplayNotificationType::QuestProgress; }
    void Initialize(const GameplayNotificationManager& manager, const GameplayNotificationRequest& request) override;
    /// Declines once it has begun to fade out, so that the pick-up gets a notification of its own.
    bool TryUpdateRequest(const GameplayNotificationRequest& request) override;
    float GetDisplayTime() const override;
    Task<> PlayAsync() override;

    bool isDisplaying() const { return m_isDisplaying; }

private:
    void OnCreate() override;

    void ShowPayload();

    Ref<SceneObject> m_panel;
    Ref<CanvasGroup> m_group;
    Ref<Image> m_icon;
    Ref<Image> m_background;
    Ref<TextElement> m_text;
    Ref<FeedbackPlayer> m_completeEffect;
    float m_fadeDuration = 0.4f;
    float m_showDuration = 3.0f;

    std::optional<QuestItemCollectedPayload> m_payload;
    /// Gives the item's icon; given by the manager with the request.
    const LiveEventsManager* m_events = nullptr;
    float m_currentShowDuration = 0.0f;
    /// Each pick-up taken in while it shows starts it again.
    DisplayTimer m_showTimer;
    bool m_fadeOutStarted = false;
    bool m_isDisplaying = false;

    COMPONENT(QuestItemCollectedNotification, Component,
              (m_panel, m_group, m_icon, m_background, m_text, m_completeEffect, m_fadeDuration, m_showDuration))
};

}  // namespace Tandwick
