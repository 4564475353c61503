#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class DaysCountdown;
class Image;

/// Posted when the running event ends while the main menu is open.
struct OnEventTimeExpired {};

/// The main menu's button to the event: its icon and, once the player has been there, the time that is left.
class EventButtonVisual final : public Component {
private:
    void OnEnable() override;
    void OnStart() override;
    void UpdateButtonState();
    void TryStartTimer();

    Ref<Image> m_buttonImage;
    Ref<DaysCountdown> m_countdown;
    /// The countdown runs even while this is hidden.
    Ref<SceneObject> m_timerHolder;

    COMPONENT(EventButtonVisual, Component, (m_buttonImage, m_countdown, m_timerHolder))
};

}  // namespace Tandwick
