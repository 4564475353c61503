/*
 * Holds an editable copy of a miniature's parameters and drives a LevelPreviewElements with it.
 * LoadLevel shows a level and takes the copy, Regenerate draws from the copy, and WriteMiniature
 * turns the drawn objects into text. LoadLevel comes first, as it finds the elements that
 * WriteMiniature and selectedLevelTemplate rely on.
 */
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/LevelPreviewGenerator.h"

#include "Engine/Scene/ObjectWriter.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/MagicPathPreview.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/WaterPreview.h"
#include "Game/Scenes/Menu/MainMenu/LevelPreview.h"

namespace Tandwick {

REGISTER_COMPONENT(LevelPreviewGenerator);

// Looks the elements up once and keeps them; the scene must have one.
LevelPreviewElements& LevelPreviewGenerator::Elements() {
    if (!m_previewElements) {
        m_previewElements = SceneManager::Get().FindFirst<LevelPreviewElements>(true);
    }
    return *m_previewElements;
}

void LevelPreviewGenerator::LoadLevel(const Template<LevelInfo>& levelTemplate, std::string path) {
    m_selectedTemplatePath = std::move(path);
    Elements().Init(levelTemplate, false);
    // Read after Init, because the parameters live in the miniature that Init creates. Being a
    // copy, it can be edited without a change on the card until Regenerate.
    m_generationParameters = Elements().generationParameters();
}

void LevelPreviewGenerator::Regenerate() {
    LevelPreviewElements& elements = Elements();
    if (!m_preview) {
        m_preview = SceneManager::Get().FindFirst<LevelPreview>(true);
    }
    // Both positions have to be read before Generate, which destroys the old buttons and replaces
    // the offset they are measured from.
    UpdateGravitySwitchPosition();
    UpdateAttractorPosition();
    elements.Generate(m_generationParameters);
    if (m_preview) {
        m_preview->UpdateTopGradientVisibility();
    }
}

void LevelPreviewGenerator::UpdateGravitySwitchPosition() {
    if (m_previewElements && m_previewElements->IsLevelSelected()) {
        // Measured from the level's origin: a button at (30, 80) with offset (10, 20) is kept as
        // (20, 60). Generate adds the new offset, so the button moves along with the level.
        m_generationParameters.gravitySwitchPosition = m_previewElements->gravitySwitchPosition();
    }
}

void LevelPreviewGenerator::UpdateAttractorPosition() {
    if (m_previewElements && m_previewElements->IsLevelSelected()) {
        m_generationParameters.attractorPosition = m_previewElements->attractorSwitchPosition();
    }
}

void LevelPreviewGenerator::Reset() {
    Elements().Clear();
    m_selectedTemplatePath.clear();
}

bool LevelPreviewGenerator::IsLevelLoaded() const {
    // A level loaded with an empty path does not count as loaded.
    return !m_selectedTemplatePath.empty() && m_previewElements && m_previewElements->IsLevelSelected();
}

Ref<GeneratedLevelPreview> LevelPreviewGenerator::currentPreview() const {
    return m_previewElements ? m_previewElements->currentPreview() : nullptr;
}

const Template<LevelInfo>& LevelPreviewGenerator::selectedLevelTemplate() const {
    return m_previewElements->levelTemplate();
}

std::string LevelPreviewGenerator::WriteMiniature() const {
    const LevelPreviewElements& elements = *m_previewElements;
    const SceneObject& root = elements.currentPreview()->Object();
    // Objects are matched by address. The root and the builder's pictures get their template's
    // name; whatever lies inside a picture gets an empty one.
    const auto templateOf = [&](const SceneObject& object) -> std::string {
        if (&object == &root) {
            return elements.emptyPreviewTemplateName();
        }
        const auto& pictures = elements.parts().pictures;
        const auto picture = std::ranges::find_if(
            pictures, [&](const MiniatureParts::Picture& each) { return &each.preview->Object() == &object; });
        return picture == pictures.end() ? std::string() : picture->templateName;
    };
    // The sparks of a path and the bubbles of water are made again by their pictures.
    const auto isRebuilt = [](const SceneObject& object) {
        return object.Get<MagicPathParticlePreview>() || object.Get<UIWaterBubble>();
    };
    return WriteObjects(root, templateOf, isRebuilt);
}

}  // namespace Tandwick
