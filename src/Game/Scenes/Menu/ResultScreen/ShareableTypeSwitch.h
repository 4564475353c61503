#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/BoundEvent.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class LocalizedTextWithArguments;
class ShareableTypeButton;

/// Chooses between a picture with the candy's path, which is the first, and one without. It remembers the choice.
class ShareableTypeSwitch final : public Component {
public:
    /// Carries ShouldShareCandyPath, at the start too.
    BoundEvent<bool> onChanged;

    bool ShouldShareCandyPath() const { return m_selected == 0; }
    void OnElementClicked(const ShareableTypeButton& button);

private:
    void OnStart() override;
    void Select(int index);

    std::vector<Ref<ShareableTypeButton>> m_buttons;

    int m_selected = 0;

    COMPONENT(ShareableTypeSwitch, Component, (onChanged, m_buttons))
};

/// One of the switch's choices. The chosen one has a tick in its text.
class ShareableTypeButton final : public Component {
public:
    void SetSelected(bool selected);
    void OnClicked();

private:
    void OnCreate() override;

    std::string m_selectedArgument = "\u00a0<sprite=0>\u00a0\u00a0";
    Color m_selectedColor;
    Color m_notSelectedColor;
    /// Its own object's when not given.
    Ref<LocalizedTextWithArguments> m_textComponent;
    Ref<ShareableTypeSwitch> m_switch;

    COMPONENT(ShareableTypeButton, Component,
              (m_selectedArgument, m_selectedColor, m_notSelectedColor, m_textComponent, m_switch), (OnClicked))
};

}  // namespace Tandwick
