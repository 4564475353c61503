#pragma once

#include "Game/Scenes/Gameplay/Visuals/Popups/PausingPopup.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

class LocalizedText;

/// Asks a level's author what to do with the hint that was just recorded.
class HintOverrideConfirmationPopup final : public PausingPopup {
public:
    /// `isOverride` is for a level that has a hint already.
    void Show(bool isOverride);
    void OnSavePressed();
    void OnDiscardPressed();

private:
    Ref<LocalizedText> m_message;
    /// Asked in place of the template's question when the level has a hint already.
    TextId m_overrideQuestion;
    Ref<SceneObject> m_saveButton;
    Ref<SceneObject> m_overrideButton;
    Ref<SceneObject> m_discardButton;

    COMPONENT(HintOverrideConfirmationPopup, PausingPopup,
              (m_message, m_overrideQuestion, m_saveButton, m_overrideButton, m_discardButton),
              (OnSavePressed, OnDiscardPressed))
};

}  // namespace Tandwick
