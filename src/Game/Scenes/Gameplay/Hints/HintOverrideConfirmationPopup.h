#pragma once

#include "Game/Scenes/Gameplay/Visuals/Popups/PausingPopup.h"

namespace Tandwick {

class Text;

/// Asks a level's author what to do with the hint that was just recorded.
class HintOverrideConfirmationPopup final : public PausingPopup {
public:
    /// `isOverride` is for a level that has a hint already.
    void Show(bool isOverride);
    void OnSavePressed();
    void OnDiscardPressed();

private:
    Ref<Text> m_message;
    Ref<SceneObject> m_saveButton;
    Ref<SceneObject> m_overrideButton;
    Ref<SceneObject> m_discardButton;

    COMPONENT(HintOverrideConfirmationPopup, PausingPopup, (m_message, m_saveButton, m_overrideButton, m_discardButton),
              (OnSavePressed, OnDiscardPressed))
};

}  // namespace Tandwick
