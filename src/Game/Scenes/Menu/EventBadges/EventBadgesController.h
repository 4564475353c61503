#pragma once

#include "Engine/Animation/Tween.h"
#include "Game/Scenes/Menu/EventBadges/BadgeCollection.h"
#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class CanvasGroup;
class EventBadgeContent;
class FlowScaleAnimation;
class LiveEventsManager;
class PlayerProgress;
class Toggle;

/// How the collection of badges is opened.
struct EventBadgesSceneSettings : SceneSettings {
    BadgesMenuTab tabToShow = BadgesMenuTab::Events;
};

/// The player's badges from events, missions and quests. Opening it marks them all as seen.
class EventBadgesController final : public SceneController<EventBadgesController, EventBadgesSceneSettings> {
public:
    static constexpr std::string_view kSceneName = "EventBadgesScene";
    static constexpr bool kIsStartUp = true;

    void SwitchToTab(BadgesMenuTab tab);
    void OnBackButtonPressed();

private:
    /// A tab's button and what it shows.
    struct Tab {
        Ref<Toggle> button;
        Ref<EventBadgeContent> content;

        RECORD(Tab, (button, content))
    };

    void OnAwake() override;
    void OnStart() override;
    void Show(BadgesMenuTab tab);

    std::vector<Tab> m_tabs;
    Ref<FlowScaleAnimation> m_animationHelper;
    Ref<CanvasGroup> m_fadingCover;
    bool m_enableFadingAnimation = false;
    float m_fadeDuration = 0.33f;

    PlayerProgress* m_player = nullptr;
    LiveEventsManager* m_events = nullptr;
    /// The one chosen last, which may still be behind the cover.
    BadgesMenuTab m_currentTab = BadgesMenuTab::Events;
    Tween m_switchingAnimation;

    COMPONENT(EventBadgesController, SceneController,
              (m_tabs, m_animationHelper, m_fadingCover, m_enableFadingAnimation, m_fadeDuration),
              (OnBackButtonPressed))
};

}  // namespace Tandwick
