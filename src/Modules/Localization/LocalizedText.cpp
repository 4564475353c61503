/*
 * Keeps a text element in step with the translation of one identifier. Listen subscribes Render to
 * the translation, and Render passes each new meaning through Compose to SetText, both of which
 * subclasses can override.
 */
#include "Modules/Localization/LocalizedText.h"

#include "Engine/Scene/Scene.h"
#include "Modules/Localization/Localization.h"
#include "Modules/Localization/LocalizationDebug.h"

namespace Tandwick {

REGISTER_COMPONENT(LocalizedText);

void LocalizedText::SetIdentifier(TextId identifier) {
    m_identifier = std::move(identifier);
    Listen();
}

void LocalizedText::SetText(std::string text) {
    textElement().SetText(std::move(text));
}

void LocalizedText::OnEnable() {
    Listen();
}

void LocalizedText::OnDisable() {
    m_listening.Unsubscribe();
}

void LocalizedText::Listen() {
    // Ending the old subscription first means that an emptied identifier stops following and
    // leaves the last text in place.
    m_listening.Unsubscribe();
    if (!m_identifier.IsEmpty()) {
        m_listening =
            Localization::StartListeningForChanges(m_identifier, std::bind_front(&LocalizedText::Render, this));
    }
}

void LocalizedText::Render(const std::string& translation) {
    const bool showsIdentifiers = Localization::language().name == EnumName(DebugMode::IDENTIFIERS);
    // An unknown identifier is translated as itself, so equality signals a gap, except in the
    // language that shows identifiers on purpose.
    if (translation == m_identifier.Name() && !showsIdentifiers) {
        ReportMissingTranslation();
        SetText(translation);
        return;
    }
    SetText(Compose(translation));
}

void LocalizedText::ReportMissingTranslation() const {
    const Scene* scene = Object().GetScene();
    LocalizationDebug::LogError("No translation found for identifier \"{}\" in {} of {} in scene {}",
                                m_identifier.Name(), ComponentType::Of(*this).Name(), Object().Path(),
                                scene ? scene->Name() : "");
}

}  // namespace Tandwick
