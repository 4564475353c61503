#pragma once

#include "Modules/Scenes/SceneController.h"

namespace Tandwick {

class FlowScaleAnimation;

struct LanguageSelectionSettings : SceneSettings {};

/// Offers every language under its own name, and returns to the options.
class LanguageSelectionController final
    : public SceneController<LanguageSelectionController, LanguageSelectionSettings> {
public:
    static constexpr std::string_view kSceneName = "LanguageSelectionScene";

    void OnLanguageSelected(const std::string& languageName);
    void OnCloseButtonPressed();

private:
    void OnStart() override;

    Ref<FlowScaleAnimation> m_animationHelper;

    COMPONENT(LanguageSelectionController, SceneController, (m_animationHelper), (OnCloseButtonPressed))
};

/// The button of one language, which stands out while that is the language in use.
class LanguageSelectionButton final : public Component {
public:
    void OnLanguageSelected();
    void Validate() const override;

private:
    void OnStart() override;

    /// Its name in the list of languages.
    std::string m_language;
    Ref<SceneObject> m_currentMark;

    COMPONENT(LanguageSelectionButton, Component, (m_language, m_currentMark), (OnLanguageSelected))
};

}  // namespace Tandwick
