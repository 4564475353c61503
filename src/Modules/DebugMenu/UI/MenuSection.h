#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class ADebugMenu;
class Text;

/// A panel of widgets, which the panels of its own sections cover. It tells its page, if any, when it can be seen.
class MenuSection final : public Component {
public:
    void SetTitle(const std::string& title);
    void OnBackPressed() { onBack.Emit(); }

    Ref<SceneObject> content;
    Ref<SceneObject> subSections;
    /// Owned by the menu's controller, which outlives its sections.
    ADebugMenu* debugMenu = nullptr;
    Signal<> onBack;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Ref<Text> m_title;

    COMPONENT(MenuSection, Component, (content, subSections, m_title), (OnBackPressed))
};

}  // namespace Tandwick
