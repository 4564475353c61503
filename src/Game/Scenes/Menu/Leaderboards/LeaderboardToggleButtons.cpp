/*
 * Keeps the tab toggles exclusive and signals the tab that was pressed.
 */
#include "Game/Scenes/Menu/Leaderboards/LeaderboardToggleButtons.h"

#include "Engine/Ui/Controls/Toggle.h"

namespace Tandwick {

REGISTER_COMPONENT(LeaderboardToggleButtons);

void LeaderboardToggleButtons::OnCreate() {
    for (const ToggleButtonInfo& info : m_buttons) {
        info.button->onValueChanged.Connect(*this, [this, tab = info.tabType](bool isOn) {
            // A toggle turning off is ignored; only the one turning on names a tab.
            if (isOn) {
                UpdateToggles(tab);
                onTabPressed.Emit(tab);
            }
        });
    }
}

void LeaderboardToggleButtons::UpdateToggles(LeaderboardMenuTab tabType) {
    for (const ToggleButtonInfo& info : m_buttons) {
        // Setting without notifying keeps this from re-entering the handler above.
        info.button->SetIsOnWithoutNotify(info.tabType == tabType);
        info.button->Object().SetLocalScale(1.0f);
    }
}

}  // namespace Tandwick
