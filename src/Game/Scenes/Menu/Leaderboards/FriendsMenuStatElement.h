#pragma once

#include <string>

#include "Game/Scenes/Menu/Leaderboards/MenuStatElementBase.h"

namespace Tandwick {

class Button;
class LocalizedTextWithArguments;

/// The main menu's badge of the player's place among friends today, or a call to add friends.
class FriendsMenuStatElement final : public AnimatorVisibilityMenuStatElement {
public:
    void OnButtonClick();
    std::string FormatPositionArgument(int position) const;

private:
    void OnEnable() override;
    Task<ServiceStatus> PerformSync() override;
    void ShowPlace(bool hasPlace);

    Ref<Button> m_button;
    Ref<SceneObject> m_addFriendsRoot;
    Ref<SceneObject> m_placeInLbRoot;
    std::string m_outlineMaterial;
    int m_textSize = 49;
    Ref<LocalizedTextWithArguments> m_placeInLbText;

    COMPONENT(FriendsMenuStatElement, AnimatorVisibilityMenuStatElement,
              (m_button, m_addFriendsRoot, m_placeInLbRoot, m_outlineMaterial, m_textSize, m_placeInLbText))
};

}  // namespace Tandwick
