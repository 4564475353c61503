#pragma once

#include <vector>

#include "Game/Debug/ScrollListSamples/SampleScreens.h"

namespace Tandwick {

/// The card of one stage.
class StageItem final : public Component {
public:
    void SetFocus(bool isFocus) { m_focusImage->SetActive(isFocus); }

private:
    void OnCreate() override { SetFocus(false); }

    Ref<SceneObject> m_focusImage;

    COMPONENT(StageItem, Component, (m_focusImage), (SetFocus))
};

/// A carousel that snaps to a card, and fades and shrinks the others.
class StageSelectionScreen final : public AControlScreen {
public:
    void Show() override;

private:
    void OnCreate() override;
    Items CreateItems() override;
    Items CreateExtraItems(int count, bool inserted) override;

    std::vector<Template<StageItem>> m_stageTemplates;
    std::vector<Template<StageItem>> m_stages;

    COMPONENT(StageSelectionScreen, AControlScreen, (m_stageTemplates))
};

}  // namespace Tandwick
