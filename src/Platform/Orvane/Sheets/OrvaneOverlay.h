#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Platform/Orvane/Sheets/ProfileSheet.h"
#include "Platform/Orvane/Sheets/ShareSheet.h"
#include "Platform/Orvane/Sheets/SocialSheet.h"

namespace Tandwick::Orvane {

/// The platform's own canvas above the game: the access button, and one sheet at a time.
class OrvaneOverlay final : public Component {
public:
    void SetAccessButtonVisible(bool visible) { m_accessButton->SetActive(visible); }

    void ShowProfiles() { Open(m_profileSheetTemplate); }
    void ShowSocial(const Profile& other) { Open(m_socialSheetTemplate).Show(other); }
    void ShowShare(const ShareContent& content) { Open(m_shareSheetTemplate).Show(content); }
    void CloseSheet();

private:
    void OnUpdate() override;
    /// Takes the back key before the game's screens see it, but after a text input.
    int UpdateOrder() const override { return -50; }

    template <class Sheet>
    Sheet& Open(const Template<Sheet>& sheetTemplate) {
        Sheet& sheet = sheetTemplate.Instantiate(m_slider);
        Present(sheet);
        return sheet;
    }

    void Present(OrvaneSheet& sheet);
    Task<> SlideIn();
    Task<> SlideOut();
    float HiddenY() const;

    Ref<SceneObject> m_accessButton;
    Ref<CanvasGroup> m_shade;
    /// The sheet's parent.
    Ref<SceneObject> m_slider;
    Template<ProfileSheet> m_profileSheetTemplate;
    Template<SocialSheet> m_socialSheetTemplate;
    Template<ShareSheet> m_shareSheetTemplate;

    Ref<OrvaneSheet> m_sheet;
    bool m_isClosing = false;
    TaskHandle m_sliding;

    COMPONENT(OrvaneOverlay, Component,
              (m_accessButton, m_shade, m_slider, m_profileSheetTemplate, m_socialSheetTemplate, m_shareSheetTemplate),
              (ShowProfiles, CloseSheet))
};

}  // namespace Tandwick::Orvane
