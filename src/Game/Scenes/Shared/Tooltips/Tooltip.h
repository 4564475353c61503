#pragma once

#include <string>

#include "Engine/Data/Asset.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class Clip;
class ClipPlayer;
class Text;

/// A speech bubble that appears, stays a while, disappears and destroys itself. It points at its own position.
class Tooltip : public Component {
public:
    /// Seconds between the appearance and the disappearance.
    float displayDuration = 0;

    /// Cuts the stay short. An appearance still plays to its end.
    void Hide();

    Text& textComponent() const;
    const std::string& message() const;

    void Validate() const override;

protected:
    void OnLateUpdate() override;

private:
    void OnStart() override;
    void OnDisable() override;

    Task<> Live();
    Task<> Disappear();
    void KeepOnCanvas();

    Ref<Text> m_message;
    Ref<ClipPlayer> m_animation;
    Asset<Clip> m_appearanceClip;
    Asset<Clip> m_disappearanceClip;
    /// Optional: the part that slides sideways, away from the tail, rather than leave the canvas.
    Ref<RectTransform> m_balloon;

    bool m_isDisplayed = false;
    bool m_shouldBeHidden = false;
    TaskHandle m_life;

    COMPONENT(Tooltip, Component, (m_message, m_animation, m_appearanceClip, m_disappearanceClip, m_balloon), (Hide))
};

}  // namespace Tandwick
