#pragma once

#include "Modules/Localization/TextId.h"
#include "Modules/Localization/TextWriter.h"

namespace Tandwick {

/// Shows the translation of an identifier, and follows it while enabled. Without an identifier it leaves the text be.
class LocalizedText : public TextWriter {
public:
    const TextId& identifier() const { return m_identifier; }
    /// Shows the translation at once.
    void SetIdentifier(TextId identifier);

    const std::string& text() const { return textElement().text; }
    /// Writes to the text element directly; the next translation replaces it.
    virtual void SetText(std::string text);

protected:
    void OnEnable() override;
    void OnDisable() override;

    void Render(const std::string& translation);
    /// The text to show for a translation that exists.
    virtual std::string Compose(const std::string& translation) const { return translation; }

private:
    void Listen();
    void ReportMissingTranslation() const;

    TextId m_identifier;
    Subscription m_listening;

    COMPONENT(LocalizedText, TextWriter, (m_identifier))
};

}  // namespace Tandwick
