/*
 * Builds one growing text of quoted values with a separator between them, doubling the quotes
 * inside a value.
 */
#include "Modules/Localization/CsvWriter.h"

namespace Tandwick {

void CsvWriter::Write(std::string_view value) {
    // Even an empty value writes two quotes, so an empty text means that no value came before.
    if (!m_text.empty()) {
        m_text += m_separator;
    }
    m_text += '"';
    for (const char character : value) {
        m_text.append(character == '"' ? 2 : 1, character);
    }
    m_text += '"';
}

void CsvWriter::WriteMultiple(std::span<const std::string> values) {
    for (const std::string& value : values) {
        Write(value);
    }
}

}  // namespace Tandwick
