#pragma once

#include "Engine/Text/Text.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Controls/ScrollView.h"

namespace Tandwick {

/// Shows one of several texts, and when clicked opens a list to choose another from.
class Dropdown final : public Control {
public:
    /// Carries the index.
    BoundEvent<int> onValueChanged;

    const std::vector<std::string>& Options() const { return m_options; }
    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option.
    int Value() const { return m_value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return m_overlay->Object().IsActive(); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    /// Early, to take the back key before anything else sees it.
    int UpdateOrder() const override { return -100; }

    void AddItem(int index);
    void PlaceList();

    std::vector<std::string> m_options;
    int m_value = 0;

    Ref<Text> m_caption;
    /// Active while it is open; holds the list and whatever closes it.
    Ref<Canvas> m_overlay;
    Ref<ScrollView> m_list;
    /// An inactive button with a text under it, copied for each option. The chosen one shows its child "Chosen".
    Ref<Button> m_item;
    float m_maxListHeight = 760;

    COMPONENT(Dropdown, Control,
              (m_options, m_value, m_caption, m_overlay, m_list, m_item, m_maxListHeight, onValueChanged),
              (SetValue, Close))
};

}  // namespace Tandwick
