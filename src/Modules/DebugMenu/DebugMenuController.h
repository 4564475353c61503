#pragma once

#include "Engine/Scene/RectTransform.h"
#include "Modules/DebugMenu/ADebugMenu.h"

namespace Tandwick {

/// The debug button, and the menu of pages that it opens.
class DebugMenuController final : public Component {
public:
    /// Builds every page. The menu starts hidden.
    void Build(std::vector<std::unique_ptr<ADebugMenu>> pages);

    void OnDebugButtonPressed() { SetDebugMenuShown(!IsDebugMenuShown()); }
    void SetDebugMenuShown(bool shown);
    bool IsDebugMenuShown() const { return m_selectionSection->IsActive(); }

    SceneObject& DebugButton() const { return m_debugButton->Object(); }
    /// From 0, the bottom edge, to 1.
    void SetDebugButtonVerticalAnchor(float value);

private:
    Ref<SceneObject> m_container;
    Asset<DefaultContainerRegistry> m_registry;
    Ref<RectTransform> m_debugButton;
    Ref<SceneObject> m_background;

    Ref<SceneObject> m_selectionSection;
    std::vector<std::unique_ptr<ADebugMenu>> m_menus;

    COMPONENT(DebugMenuController, Component, (m_container, m_registry, m_debugButton, m_background),
              (OnDebugButtonPressed, SetDebugMenuShown))
};

namespace DebugMenuLoading {

/// Makes the menu, which outlasts every scene.
DebugMenuController& LoadDefaultDebugMenu(std::vector<std::unique_ptr<ADebugMenu>> pages = ADebugMenu::CreateAll());

}  // namespace DebugMenuLoading
}  // namespace Tandwick
