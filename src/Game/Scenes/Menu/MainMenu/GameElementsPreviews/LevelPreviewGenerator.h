#pragma once

#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/LevelPreviewElements.h"

namespace Tandwick {

class LevelPreview;

/// The authoring side of miniatures: lays a level onto a card with parameters set by hand, and writes the result as
/// the template that the level then stores. The game never calls it; the level tool does, on a card that sleeps
/// while it is written, so that no animation gets into the template.
class LevelPreviewGenerator final : public Component {
public:
    /// Shows the level as a card would, and takes the parameters that it was shown with.
    void LoadLevel(const Template<LevelInfo>& levelTemplate, std::string path);
    /// Draws the level again with the parameters, keeping the switch buttons where they were moved to.
    void Regenerate();
    void UpdateGravitySwitchPosition();
    void UpdateAttractorPosition();
    void Reset();

    bool IsLevelLoaded() const;

    /// The miniature on show, as a template file that a level can name as its levelPreviewTemplate.
    std::string WriteMiniature() const;

    PreviewGenerationParameters& generationParameters() { return m_generationParameters; }
    Ref<GeneratedLevelPreview> currentPreview() const;
    const Template<LevelInfo>& selectedLevelTemplate() const;

private:
    LevelPreviewElements& Elements();

    Ref<LevelPreviewElements> m_previewElements;
    /// The card around the notepad area; may be missing.
    Ref<LevelPreview> m_preview;
    std::string m_selectedTemplatePath;
    PreviewGenerationParameters m_generationParameters;

    COMPONENT(LevelPreviewGenerator, Component,
              (m_previewElements, m_preview, m_selectedTemplatePath, m_generationParameters))
};

}  // namespace Tandwick
