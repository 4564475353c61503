/*
 * Hide and ShowText both end in Show with the invalid pack, so a single method sets the button's
 * whole state.
 */
#pragma once

#include "Game/Levels/LevelPackDescription.h"
#include "Game/Scenes/Menu/Collection/CollectionSpecificPopupController.h"

namespace Tandwick {

class Animator;
class Button;
class CollectionMenuController;

/// Leads from a month's page to that month in the calendar.
class CollectionCalendarButton final : public CollectionSpecificPopupBase {
public:
    void Show(const LevelPackDescription& levelPack) override;
    void ShowText(const std::string&) override { Hide(); }
    // This overwrites the stored pack too, so a later OnEnable leaves the button hidden instead of
    // bringing the last month back.
    void Hide() override { Show(LevelPackDescription::invalid()); }

    void OnCalendarPressed();

private:
    void OnEnable() override { Show(m_levelPack); }

    Ref<Animator> m_animator;
    Ref<Button> m_button;
    Ref<CollectionMenuController> m_menuController;

    LevelPackDescription m_levelPack;

    COMPONENT(CollectionCalendarButton, Component, (m_animator, m_button, m_menuController), (OnCalendarPressed))
};

}  // namespace Tandwick
