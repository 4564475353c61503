#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Game/Scenes/Gameplay/Notifications/DisplayTimer.h"
#include "Game/Scenes/Gameplay/Notifications/IGameNotification.h"

namespace Tandwick {

class CanvasGroup;
class FeedbackPlayer;
class Image;
class LiveEventsManager;
class LocalizedTextWithArguments;

/// The look of the mission's notification in one state of the run.
struct MissionNotificationVisualPreset {
    Color backColor;
    Color textColor;
    MissionSequenceState state = MissionSequenceState::Active;
    /// The mark beside the text, in the text's colour: a flag while it runs, a tick once won, a cross once lost.
    Asset<Sprite> icon;

    RECORD(MissionNotificationVisualPreset, (backColor, textColor, state, icon))
};

/// A strip over the level that tells the player how the mission stands, with a sound when it is won or lost.
class MissionNotificationPanel final : public Component, public IGameNotification {
public:
    GameplayNotificationType Type() const override { return GameplayNotificationType::Mission; }
    void Initialize(const GameplayNotificationManager& manager, const GameplayNotificationRequest& request) override;
    /// A newer state is drawn at once and shown for the newer request's time, unless the strip is already fading out,
    /// when it declines, so that the state gets a turn of its own. The same state again changes nothing on show.
    bool TryUpdateRequest(const GameplayNotificationRequest& request) override;
    float GetDisplayTime() const override;
    Task<> PlayAsync() override;

    /// Until it has faded in.
    bool isDisplaying() const { return m_isDisplaying; }

private:
    void OnCreate() override;

    const MissionNotificationVisualPreset* PresetFor(MissionSequenceState state) const;
    void ShowPayload();
    void PlaySound() const;

    Ref<SceneObject> m_panel;
    Ref<CanvasGroup> m_group;
    Ref<Image> m_background;
    Ref<Image> m_icon;
    Ref<LocalizedTextWithArguments> m_text;
    float m_fadeDuration = 0.4f;
    float m_showDuration = 3.0f;
    std::vector<MissionNotificationVisualPreset> m_visualPresets;
    Ref<FeedbackPlayer> m_completeEffect;
    Ref<FeedbackPlayer> m_failEffect;

    std::optional<MissionNotificationPayload> m_payload;
    /// Names the mission; given by the manager with the request.
    const LiveEventsManager* m_events = nullptr;
    float m_currentShowDuration = 0.0f;
    bool m_isDisplaying = false;
    bool m_fadeOutStarted = false;
    DisplayTimer m_showTimer;

    COMPONENT(MissionNotificationPanel, Component,
              (m_panel, m_group, m_background, m_icon, m_text, m_fadeDuration, m_showDuration, m_visualPresets,
               m_completeEffect, m_failEffect))
};

}  // namespace Tandwick
