/*
 * Applies the language picked on a button and goes back to the options menu. A button passes its
 * own language name to the controller among its parents, which records that the choice was made by
 * hand, switches the language and then leaves by the same path as the close button.
 */
#include "Game/Scenes/Menu/LanguageSelection/LanguageSelectionController.h"

#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Menu/Options/OptionsMenuController.h"
#include "Game/Scenes/Menu/Widgets/FlowScaleAnimation.h"
#include "Game/Scenes/Menu/Widgets/LeaveScreen.h"
#include "Modules/Localization/Localization.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(LanguageSelectionController);
REGISTER_COMPONENT(LanguageSelectionButton);

void LanguageSelectionController::OnStart() {
    m_animationHelper->PlayAppearance();
}

void LanguageSelectionController::OnLanguageSelected(const std::string& languageName) {
    Services::Get<OrvaneController>().GetOptions().languageManuallySelected = true;
    Localization::SetLanguage(languageName);
    OnCloseButtonPressed();
}

void LanguageSelectionController::OnCloseButtonPressed() {
    LeaveScreenFor<OptionsMenuController>(*m_animationHelper);
}

void LanguageSelectionButton::OnStart() {
    // Set once at the start. Picking a language leaves the screen, so the mark is not moved while
    // it is open.
    m_currentMark->SetActive(Localization::language().name == m_language);
}

void LanguageSelectionButton::OnLanguageSelected() {
    // The button must sit beneath the controller in the scene, as the result of the search is used
    // unchecked.
    Object().GetInParents<LanguageSelectionController>()->OnLanguageSelected(m_language);
}

void LanguageSelectionButton::Validate() const {
    // The name must match a listed language exactly.
    if (std::ranges::count(Localization::languages(), m_language, &Language::name) == 0) {
        throw DataError(fmt::format("there is no language \"{}\"", m_language));
    }
}

}  // namespace Tandwick
