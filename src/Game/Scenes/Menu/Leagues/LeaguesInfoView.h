#pragma once

#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/BoundEvent.h"

namespace Tandwick {

class Control;
class LocalizedTextWithArguments;

/// The page that explains the leagues. Its elements pop in one after another; it can be hidden once they all have.
class LeaguesInfoView final : public Component {
public:
    BoundEvent<> onHideClick;

    void SetElementsInvisible();
    void PlayElementsAnimation();
    void Hide();
    void SetHideButtonEnabled(bool enabled);
    bool isHiding() const { return m_hiding; }
    void ResetHiding() { m_hiding = false; }

private:
    void OnStart() override;

    Ref<Control> m_hideButton;
    Ref<LocalizedTextWithArguments> m_promotionDescription;
    float m_elementAppearTime = 0.3f;
    float m_delayBetweenElements = 0.3f;
    std::vector<Ref<SceneObject>> m_elements;

    bool m_hiding = false;
    Tween m_elementsAnimation;

    COMPONENT(LeaguesInfoView, Component,
              (m_hideButton, m_promotionDescription, m_elementAppearTime, m_delayBetweenElements, m_elements,
               onHideClick),
              (Hide))
};

}  // namespace Tandwick
