/*
 * Decides when the popups of the collection show and what they say. The pages report their focus
 * through CollectionNotepadEffects, and the controller remembers the focused one. Each update then
 * compares the carousel's position with the allowed distance and passes a change of visibility on
 * to the popups.
 */
#include "Game/Scenes/Menu/Collection/CollectionSpecificPopupController.h"

#include "Engine/Animation/Skeleton.h"
#include "Game/Scenes/Menu/Carousel/SnapScroll.h"
#include "Game/Scenes/Menu/Collection/CollectionAnniversary.h"
#include "Game/Scenes/Menu/Collection/CollectionSingle.h"
#include "Modules/Localization/Localization.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(CollectionNotepadEffects);
REGISTER_COMPONENT(CollectionSpecificPopupController);

void CollectionNotepadEffects::OnElementFocused(bool isFocused) {
    for (CollectionSpecificPopupController& popups : ObjectTracker::Get<CollectionSpecificPopupController>()) {
        popups.OnElementFocused(*this, isFocused);
    }
    if (isFocused && m_mascot) {
        m_mascot->SetAnimation(0, "Hello", false);
        m_mascot->AddAnimation(0, "Idle", true);
    }
}

void CollectionSpecificPopupController::OnElementFocused(CollectionNotepadEffects& notepad, bool isFocused) {
    if (isFocused) {
        // The next page may gain the focus before the last one reports its loss. That late report
        // must not clear the new page, hence the comparison below.
        m_focusedNotepad = notepad;
    } else if (m_focusedNotepad.Get() == &notepad) {
        m_focusedNotepad = {};
    }
}

void CollectionSpecificPopupController::OnCreate() {
    ObjectTracker::Track(*this);
}

void CollectionSpecificPopupController::OnUpdate() {
    if (m_snapScroll->panelsCount() == 0) {
        return;
    }
    m_initialDelay -= Time::Delta();
    const float displacement = m_snapScroll->GetDisplacementFromCenter(m_snapScroll->GetNearestPanel());
    // Stays set once the carousel has strayed. With a limit of 50, a displacement of 60 hides the
    // popups, and sliding back to 10 does not yet show them.
    m_movedAwayFromCurrentPanel |= std::abs(displacement) > m_snapScrollAllowedDistance;

    if (m_focusedNotepad) {
        SetVisible(m_initialDelay < 0.0f && !m_movedAwayFromCurrentPanel);
        // Cleared after SetVisible, so the popups return on the update after the one that finds
        // the carousel still.
        m_movedAwayFromCurrentPanel &= !m_snapScroll->IsStayingStill();
    } else if (m_movedAwayFromCurrentPanel) {
        SetVisible(false);
    }
}

void CollectionSpecificPopupController::SetVisible(bool visible) {
    // The popups are told of changes alone, so they take up a new page's content when they go from
    // hidden to visible.
    if (std::exchange(m_isVisibleRightNow, visible) == visible) {
        return;
    }
    for (const Ref<CollectionSpecificPopupBase>& popup : m_popups) {
        visible ? Show(*popup) : popup->Hide();
    }
}

// Needs a focused page; SetVisible passes true just from the branch that has checked for one.
void CollectionSpecificPopupController::Show(CollectionSpecificPopupBase& popup) const {
    const SceneObject& page = m_focusedNotepad->Object();
    if (page.Get<CollectionAnniversary>()) {
        popup.ShowText(Localization::GetTranslation("ANNIVERSARY_MESSAGE"));
        return;
    }
    const Ref<CollectionSingle> month = page.Get<CollectionSingle>();
    popup.Show(month ? month->levelPack() : LevelPackDescription::invalid());
}

}  // namespace Tandwick
