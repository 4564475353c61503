/*
 * Fits the popup's question and buttons to whether the level has a hint already, then passes the
 * answer on: saving goes to the recorder, and discarding restarts the level.
 */
#include "Game/Scenes/Gameplay/Hints/HintOverrideConfirmationPopup.h"

#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Gameplay/Hints/HintsRecorder.h"
#include "Modules/Localization/LocalizedText.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(HintOverrideConfirmationPopup);

void HintOverrideConfirmationPopup::Show(bool isOverride) {
    // While the popup is up, another call changes nothing, so the question and buttons keep
    // matching each other.
    if (IsVisible()) {
        return;
    }
    if (isOverride) {
        m_message->SetIdentifier(m_overrideQuestion);
    }
    m_saveButton->SetActive(!isOverride);
    m_overrideButton->SetActive(isOverride);
    m_discardButton->SetActive(isOverride);
    Appear();
}

void HintOverrideConfirmationPopup::OnSavePressed() {
    ObjectTracker::GetAny<HintsRecorder>()->SaveRecordedHint();
}

void HintOverrideConfirmationPopup::OnDiscardPressed() {
    ObjectTracker::GetAny<GameSceneController>()->RestartLevel(LevelStartReason::ManualRestart);
}

}  // namespace Tandwick
