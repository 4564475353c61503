#pragma once

#include "Game/Scenes/Gameplay/Notifications/IGameNotification.h"
#include "Game/Scenes/Gameplay/Visuals/LevelIndicators/LevelRunIndicator.h"

namespace Tandwick {

class Clip;

/// The row of a live event's run. It comes back for a moment when the level is won, to tick it off, after the level's
/// other notifications and shorter when they are still waiting.
class EventLevelIndicator final : public LevelRunIndicator, public IGameNotification {
public:
    /// Hands the completion to the level's notifications, which show it in turn. Ignored while the last request waits
    /// or plays, and in a level without notifications.
    void PlayCurrentEventLevelCompletedAnimation();

    GameplayNotificationType Type() const override { return GameplayNotificationType::EventLevelIndicator; }
    /// Takes the short form when the request was accepted behind others.
    void Initialize(const GameplayNotificationManager& manager, const GameplayNotificationRequest& request) override;
    bool TryUpdateRequest(const GameplayNotificationRequest&) override { return false; }
    float GetDisplayTime() const override { return m_useShortVersion ? m_shortDisplayTime : m_displayTime; }
    Task<> PlayAsync() override;

private:
    void OnCreate() override;

    float m_displayTime = 3.0f;
    float m_shortDisplayTime = 1.0f;
    Asset<Clip> m_onLevelCompletedFullClip;
    Asset<Clip> m_onLevelCompletedShortClip;

    // Idle, then queued once the request is handed over, then playing until its display time is over.
    bool m_isQueued = false;
    bool m_isPlaying = false;
    /// For when other notifications are waiting.
    bool m_useShortVersion = false;

    COMPONENT(EventLevelIndicator, LevelRunIndicator,
              (m_displayTime, m_shortDisplayTime, m_onLevelCompletedFullClip, m_onLevelCompletedShortClip))
};

}  // namespace Tandwick
