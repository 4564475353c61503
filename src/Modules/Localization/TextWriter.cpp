/*
 * Finds the text element on first use and keeps it. Validate makes the same search without storing
 * the result, and throws if nothing turns up.
 */
#include "Modules/Localization/TextWriter.h"

namespace Tandwick {

TextElement& TextWriter::textElement() const {
    if (m_textElement.IsEmpty()) {
        m_textElement = Object().GetInChildren<TextElement>(true);
    }
    return *m_textElement;
}

void TextWriter::Validate() const {
    if (!m_textElement && !Object().GetInChildren<TextElement>(true)) {
        throw DataError("there is no Text or WorldText to write to");
    }
}

}  // namespace Tandwick
